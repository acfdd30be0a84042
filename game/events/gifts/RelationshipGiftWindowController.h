#pragma once

#include <memory>
#include <optional>

#include "engine/core/Ref.h"
#include "engine/window/WindowController.h"
#include "game/events/gifts/RelationshipGiftProgress.h"

namespace lumi {
class Button;
class Image;
class Object;
class ParticleSystem;
class RtlText;
class Slider;
}  // namespace lumi

namespace Lumivale::Events {
class RelationshipGiftController;
}

// The relationship gift window ("RelationshipGiftWindow"): the gift, the stack of waiting gifts
// out of the most, the time to the next one and a claim button that takes one gift. The gift pops
// up at the button and the reward manager credits it when the pop ends (an item to the prize
// stack), under the canvas, so it lands even if the window closes first. The window stays open.
class RelationshipGiftWindowController : public lumi::WindowController {
public:
    lumi::Ref<lumi::Button> closeButton;
    lumi::Ref<lumi::Button> claimButton;
    lumi::Ref<lumi::RtlText> claimButtonText;
    lumi::Ref<lumi::Object> darkOverlay;
    lumi::Ref<lumi::Image> giftIcon;
    lumi::Ref<lumi::RtlText> giftNameText;
    lumi::Ref<lumi::RtlText> giftDescriptionText;
    lumi::Ref<lumi::RtlText> stacksText;
    lumi::Ref<lumi::RtlText> timerText;
    lumi::Ref<lumi::Slider> progressSlider;
    lumi::Ref<lumi::Object> timerPanel;
    lumi::Ref<lumi::ParticleSystem> claimEffect;

    void RefreshUI();
    void ForceRefresh() { RefreshUI(); }
    void OnClaimClicked();
    void OnCloseClicked();

protected:
    void AddListeners() override;
    void OnPropertiesSet() override;
    void Update() override;

private:
    void UpdateGiftDisplay();
    void UpdateProgressDisplay();
    void UpdateClaimButton();
    void UpdateTimerDisplay();

    std::shared_ptr<Lumivale::Events::RelationshipGiftController> relationshipGiftController;
    std::optional<Lumivale::Events::RelationshipGiftProgressInfo> currentProgressInfo;
    bool canClaim = false;
};
