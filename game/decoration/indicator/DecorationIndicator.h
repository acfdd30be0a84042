#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "game/decoration/core/DecorationRuntimeData.h"

namespace lumi {
class Button;
class Image;
class Object;
class RtlText;
}  // namespace lumi

// The floating buy card over the spot of a room's next decoration: its icon, its Persian name and
// its price (or, while out of reach, the level it needs). A tap hands the offered record to the
// callback. It wiggles in short bursts to draw the eye whenever it is on screen: a card made
// while the home is closed starts when the home opens, and again at every opening.
class DecorationIndicator : public lumi::Component {
public:
    using Callback = std::function<void(const DecorationRuntimeData&)>;

    lumi::Ref<lumi::Button> button;
    lumi::Ref<lumi::Image> iconImage;
    lumi::Ref<lumi::RtlText> nameText;
    lumi::Ref<lumi::RtlText> costText;
    lumi::Ref<lumi::RtlText> levelText;
    lumi::Ref<lumi::Object> lockedOverlay;
    lumi::Ref<lumi::Object> purchasedOverlay;
    lumi::Ref<lumi::Object> costIcon;  // the coin beside the price, hidden while the level is shown
    float wiggleScaleMax = 1.15f;
    float wiggleScaleMin = 0.92f;
    float wiggleSpeed = 1.8f;
    float wigglePauseDuration = 1.2f;
    int wiggleBurstCount = 2;
    std::optional<DecorationRuntimeData> currentDecoration;
    Callback onClickCallback;

    void Initialize(const DecorationRuntimeData& decoration, lumi::Vec2 position, Callback onClick,
                    bool isUnlocked, bool canPurchase);
    void UpdateState(bool isUnlocked, bool isPurchased, const DecorationRuntimeData* decoration = nullptr);
    void SetLockedAppearance(lumi::Color color);
    void SetUnlockedAppearance(lumi::Color color);
    void StartWiggle();
    void StopWiggle();
    lumi::Button* PurchaseButton() const { return button.Get(); }

    // The price text: the coins in Persian digits, or "سطح" and the level while locked.
    static std::string CostLabel(const DecorationRuntimeData& decoration, bool isUnlocked);

protected:
    void OnEnable() override;
    void OnDestroy() override { StopWiggle(); }

private:
    lumi::Routine Wiggle();
    lumi::Routine ScaleTo(float target, float duration);
    void SetOverlays(bool isUnlocked, bool isPurchased);

    lumi::RoutineHandle _wiggleCoroutine;
    int clickListener_ = -1;
};
