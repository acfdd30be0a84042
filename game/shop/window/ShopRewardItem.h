#pragma once

#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace lumi {
class Image;
class RtlText;
}  // namespace lumi
struct RewardData;

// One reward slot of a package card: the reward's icon and its amount.
class ShopRewardItem : public lumi::Component {
public:
    lumi::Ref<lumi::Image> rewardIcon;
    lumi::Ref<lumi::RtlText> amountText;
    std::shared_ptr<RewardData> currentReward;

    void Initialize(std::shared_ptr<RewardData> reward);
};
