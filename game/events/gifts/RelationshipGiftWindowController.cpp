/*
 * Shows the state of the gift controller and lets the player take one gift at a time. Each refresh
 * takes a snapshot into currentProgressInfo, and the drawing methods read only that snapshot and
 * the canClaim flag. Update renews the snapshot for the countdown, while a claim runs through the
 * event manager's SaveClaim and refreshes the window when the reward's callback arrives. Widgets
 * are optional: each is checked before use.
 */
#include "game/events/gifts/RelationshipGiftWindowController.h"

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/text/Format.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RtlText.h"
#include "engine/ui/Slider.h"
#include "game/board/audio/PlaySfx.h"
#include "game/board/items/ItemData.h"
#include "game/events/core/ClockText.h"
#include "game/events/gifts/RelationshipGiftController.h"
#include "game/events/managers/EventManager.h"
#include "game/orders/rewards/RewardManager.h"

using lumi::Format;
using lumi::Log;
using Lumivale::Events::EventManager;
using Lumivale::Events::RelationshipGiftController;

namespace {

constexpr const char* kEventId = "relationship_gift";

}  // namespace

void RelationshipGiftWindowController::AddListeners() {
    if (closeButton)
        closeButton->OnClick().AddListener([this] { OnCloseClicked(); });
    if (claimButton)
        claimButton->OnClick().AddListener([this] { OnClaimClicked(); });
    if (darkOverlay)
        darkOverlay->SetActive(false);
}

// When no controller is found the pointer is null, and RefreshUI, Update and the claim handler all
// return early on that, so the window can still be closed.
void RelationshipGiftWindowController::OnPropertiesSet() {
    EventManager* events = EventManager::Instance();
    relationshipGiftController = events ? events->GetEventController<RelationshipGiftController>(kEventId) : nullptr;
    if (!relationshipGiftController) {
        Log::Error("[RelationshipGiftWindow] Relationship gift controller not found!");
        return;
    }
    RefreshUI();
}

// The snapshot and canClaim must be set before the drawing calls, which dereference the optional
// without checking it.
void RelationshipGiftWindowController::RefreshUI() {
    if (!relationshipGiftController)
        return;
    currentProgressInfo = relationshipGiftController->BuildProgressInfo();
    canClaim = currentProgressInfo->canClaim;
    UpdateGiftDisplay();
    UpdateProgressDisplay();
    UpdateClaimButton();
    UpdateTimerDisplay();
}

void RelationshipGiftWindowController::Update() {
    if (!relationshipGiftController)
        return;
    currentProgressInfo = relationshipGiftController->BuildProgressInfo();
    if (timerText)
        UpdateTimerDisplay();
    // canClaim still holds the answer last drawn, so the button is redrawn only when it flips, as
    // when the first gift takes the stack from 0 to 1.
    if (currentProgressInfo->canClaim != canClaim) {
        canClaim = currentProgressInfo->canClaim;
        UpdateClaimButton();
        UpdateProgressDisplay();
    }
}

void RelationshipGiftWindowController::UpdateGiftDisplay() {
    const std::shared_ptr<RewardData>& gift = currentProgressInfo->giftReward;
    if (!gift)
        return;
    if (giftIcon && !gift->icon.empty())
        giftIcon->SetSprite(gift->icon);
    if (giftNameText)
        giftNameText->SetText(gift->itemData ? gift->itemData->itemName : gift->description);
    if (giftDescriptionText)
        giftDescriptionText->SetText("یه هدیه خاص برای زندگی ");
}

void RelationshipGiftWindowController::UpdateProgressDisplay() {
    if (stacksText)
        stacksText->SetText(Format("{0}/{1}", currentProgressInfo->currentStacks, currentProgressInfo->maxStacks));
    if (progressSlider) {
        progressSlider->SetRange(0, static_cast<float>(currentProgressInfo->maxStacks));
        progressSlider->SetValueWithoutNotify(static_cast<float>(currentProgressInfo->currentStacks));
    }
}

void RelationshipGiftWindowController::UpdateClaimButton() {
    if (!claimButton)
        return;
    // A disabled button tells why: at 0 of 3 with the next gift due at 22:00, its label gives that
    // time.
    claimButton->SetInteractable(canClaim);
    if (!claimButtonText)
        return;
    if (canClaim)
        claimButtonText->SetText("گردآوری");
    else if (currentProgressInfo->currentStacks < currentProgressInfo->maxStacks)
        claimButtonText->SetText("دفعه بعد: " + currentProgressInfo->nextGenerationTime.ToString("HH:mm"));
    else
        claimButtonText->SetText("حداکثر هدیه");
}

void RelationshipGiftWindowController::UpdateTimerDisplay() {
    if (!timerText)
        return;
    // A full stack is tested first, because its next gift time means nothing until a gift is
    // claimed.
    const bool full = currentProgressInfo->currentStacks >= currentProgressInfo->maxStacks;
    const lumi::TimeSpan left = currentProgressInfo->timeUntilNextGeneration;
    // Under one whole second counts as ready, so 0.4 seconds left, or a negative span, shows the
    // ready text instead of a countdown at zero.
    const bool waiting = left.Ticks() >= lumi::TimeSpan::TicksPerSecond;
    if (full)
        timerText->SetText("۰۰:۰۰");
    else if (waiting)
        timerText->SetText("هدیه بعدی: " + Lumivale::Events::ClockText(left));
    else
        timerText->SetText("هدیه آماده‌ست");
    if (timerPanel)
        timerPanel->SetActive(full || waiting);
}

void RelationshipGiftWindowController::OnClaimClicked() {
    PlaySfx(AudioID::ButtonClick);
    if (!canClaim || !relationshipGiftController) {
        Log::Warning("[RelationshipGiftWindow] No gifts available to claim");
        return;
    }
    // The pop is parented to the canvas, not to this window, so that closing the window does not
    // take it away.
    auto* canvas = GetObject().GetComponentInParent<lumi::Canvas>();
    RewardManager* rewards = RewardManager::Instance();
    if (!canvas || !rewards) {
        Log::Error("[RelationshipGiftWindow] Main canvas not found!");
        return;
    }
    // Blocks a second click while the pop runs; RefreshUI in the callback sets the button again
    // from the new stack.
    if (claimButton)
        claimButton->SetInteractable(false);
    EventManager* events = EventManager::Instance();
    if (!events)
        return;
    std::shared_ptr<RewardData> reward;
    // The claim and its payment are saved together; the pop only shows it.
    events->SaveClaim("gift claim", [&] {
        // Taking the gift off the stack and handing it to the reward manager both belong inside
        // this lambda, so that one save covers them. It captures locals by reference and fills
        // reward, which is read after SaveClaim returns.
        reward = relationshipGiftController->ClaimReward();
        if (!reward)
            return;
        // The window may be gone when the callback runs, so it is held by a Ref and tested; the
        // event state is updated either way.
        lumi::Ref<RelationshipGiftWindowController> self(this);
        const lumi::Object& start = claimButton ? claimButton->GetObject() : GetObject();
        rewards->ShowSingleClaimReward(reward, start, &canvas->GetObject(), [self, type = reward->type] {
            Log::Info(std::string("[RelationshipGiftWindow] Gift claimed: ") + RewardTypeName(type));
            if (EventManager* manager = EventManager::Instance())
                manager->UpdateEventState(kEventId);
            if (self)
                self->RefreshUI();
        });
    });
    // Null means the stack was already empty, so there is nothing to celebrate.
    if (!reward)
        return;
    if (claimEffect) {
        PlaySfx(AudioID::Celebrate);
        claimEffect->Play();
    }
}

void RelationshipGiftWindowController::OnCloseClicked() {
    PlaySfx(AudioID::ButtonClick);
    RequestClose();
}
