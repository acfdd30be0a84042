#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/tween/Ease.h"

namespace lumi {
class Button;
class Image;
class Object;
class RtlText;
}  // namespace lumi
class ShopPackage;
class ShopRewardItem;

// One package card (the shop window's bundles and singles, the daily offer): name, price, the
// rewards in its slots, a purchase button that buys through the shop manager and an info button
// that shows the package's description in the tooltip. The price is shown as the package gives
// it. An optional "off" tag can wiggle.
class ShopWidget : public lumi::Component {
public:
    lumi::Ref<lumi::RtlText> packageName;
    lumi::Ref<lumi::RtlText> packagePrice;
    lumi::Ref<lumi::Image> packageIcon;
    lumi::Ref<lumi::Button> purchaseButton;
    lumi::Ref<lumi::Button> infoButton;
    lumi::Ref<lumi::Object> offTag;
    std::vector<lumi::Ref<ShopRewardItem>> rewardItems;

    float wiggleDuration = 0.5f;
    float wiggleAngle = 10;
    lumi::Ease wiggleEase = lumi::Ease::InOutSine;
    int wiggleLoops = 3;

    void Initialize(const ShopPackage& package);
    void PlayWiggleAnimation();
    const std::string& PackageId() const { return packageId; }

protected:
    void AddListeners() override;
    void Start() override;
    void OnDestroy() override;

private:
    std::string packageId;
    std::string description;
    float originalRotation = 0;
};
