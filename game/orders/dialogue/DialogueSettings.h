#pragma once

#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "game/board/assets/DataAsset.h"
#include "game/orders/rewards/RewardData.h"

// The dialogue's tunable content (assets/Data/Dialogue): how fast lines type, the answer colours
// in turn, the picture shown when a node has none, and what skipping a conversation pays from
// level 2. The dialogue feature hands these to the manager and the window's panel.
class DialogueSettings : public DataAsset {
public:
    static constexpr const char* kAssetName = "DialogueSettings";

    float textSpeed = 0.05f;
    bool skipTypingOnClick = true;
    std::vector<lumi::Color> choiceColors;
    std::string defaultAvatar;  // resource path of a picture; empty: none
    bool hideAvatarWhenEmpty = true;
    RewardData::RewardType skipRewardType = RewardData::RewardType::Coins;
    int skipRewardAmount = 0;
    std::string skipRewardDescription;

    void Read(AssetReader& reader) override;

    // The loaded settings, or defaults when the game ships none.
    static const DialogueSettings& Current();
};
