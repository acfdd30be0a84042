/*
 * Shows one decoration on a card, passes its taps on and keeps it wiggling. Initialize stores a
 * copy of the record, fills the widgets and wires the button; UpdateState later changes only the
 * overlays, the button and, if given a record, the price text. The wiggle is a routine that scales
 * this component's own rect, started by Initialize or OnEnable and ended by StopWiggle. Every
 * widget is optional and is skipped when unset.
 */
#include "game/decoration/indicator/DecorationIndicator.h"

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/routine/Routine.h"
#include "engine/routine/Waits.h"
#include "engine/text/Format.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RtlText.h"

std::string DecorationIndicator::CostLabel(const DecorationRuntimeData& decoration, bool isUnlocked) {
    return isUnlocked ? std::to_string(decoration.GoldCost())
                      : lumi::Format("سطح {0}", decoration.UnlockLevel());
}

void DecorationIndicator::Initialize(const DecorationRuntimeData& decoration, lumi::Vec2 position,
                                     Callback onClick, bool isUnlocked, bool canPurchase) {
    currentDecoration = decoration;
    onClickCallback = std::move(onClick);
    Rect().SetAnchoredPosition(position);
    if (iconImage)
        iconImage->SetSprite(decoration.Icon());
    if (nameText)
        nameText->SetText(decoration.Name());
    if (costText)
        costText->SetText(CostLabel(decoration, isUnlocked));
    // The cost text already carries the level while the decoration is locked, so this label stays
    // hidden.
    if (levelText)
        levelText->GetObject().SetActive(false);
    SetOverlays(isUnlocked, decoration.IsPurchased);
    if (button) {
        // canPurchase is not kept: a later UpdateState decides from the unlocked and purchased
        // flags alone.
        button->SetInteractable(isUnlocked && canPurchase);
        // Clears old listeners so that a second Initialize does not run the callback twice for one
        // tap.
        button->OnClick().RemoveAllListeners();
        clickListener_ = button->OnClick().AddListener([this] {
            if (onClickCallback && currentDecoration)
                onClickCallback(*currentDecoration);
        });
    }
    // Hidden, it starts when it shows.
    if (GetObject().ActiveInHierarchy())
        StartWiggle();
}

// Before Initialize there is no record, so enabling a fresh card starts nothing.
void DecorationIndicator::OnEnable() {
    if (currentDecoration)
        StartWiggle();
}

void DecorationIndicator::SetOverlays(bool isUnlocked, bool isPurchased) {
    if (lockedOverlay)
        lockedOverlay->SetActive(!isUnlocked);
    if (purchasedOverlay)
        purchasedOverlay->SetActive(isPurchased);
    if (costIcon)
        costIcon->SetActive(isUnlocked);
}

void DecorationIndicator::UpdateState(bool isUnlocked, bool isPurchased,
                                      const DecorationRuntimeData* decoration) {
    SetOverlays(isUnlocked, isPurchased);
    if (button)
        button->SetInteractable(isUnlocked && !isPurchased);
    if (decoration && costText)
        costText->SetText(CostLabel(*decoration, isUnlocked));
}

void DecorationIndicator::SetLockedAppearance(lumi::Color color) {
    if (iconImage)
        iconImage->SetColor(color);
}

void DecorationIndicator::SetUnlockedAppearance(lumi::Color color) {
    if (iconImage)
        iconImage->SetColor(color);
}

// Stops any running wiggle first, since two routines would both be writing the scale.
void DecorationIndicator::StartWiggle() {
    StopWiggle();
    _wiggleCoroutine = StartRoutine(Wiggle());
}

void DecorationIndicator::StopWiggle() {
    if (_wiggleCoroutine)
        StopRoutine(_wiggleCoroutine);
    _wiggleCoroutine = {};
    // The routine may be stopped in mid-swing, so the scale is put back to normal here.
    Rect().SetLocalScale({1, 1});
}

lumi::Routine DecorationIndicator::Wiggle() {
    // Seconds for one swing: at speed 1.8 it is about 0.28, so a burst of two up-and-down pairs
    // lasts about 1.1 seconds. The speed is read once and must not be zero; a new value counts
    // from the next StartWiggle.
    const float half = 0.5f / wiggleSpeed;
    while (true) {
        for (int i = 0; i < wiggleBurstCount; ++i) {
            co_await ScaleTo(wiggleScaleMax, half);
            co_await ScaleTo(wiggleScaleMin, half);
        }
        co_await ScaleTo(1, 0.15f);
        co_await lumi::WaitForSeconds(wigglePauseDuration);
    }
}

lumi::Routine DecorationIndicator::ScaleTo(float target, float duration) {
    // Starting from the present scale lets each swing continue from the last without a jump.
    const float start = Rect().LocalScale().x;
    float elapsed = 0;
    while (elapsed < duration) {
        elapsed += lumi::Time::DeltaTime();
        const float t = lumi::Clamp01(elapsed / duration);
        // Eases in and out: going from 1 to 1.15, a quarter of the time gives about 1.023 and half
        // the time gives 1.075.
        const float scale = start + (target - start) * t * t * (3 - 2 * t);
        Rect().SetLocalScale({scale, scale});
        co_await lumi::NextFrame();
    }
    // Also covers a duration of zero, where the loop never runs.
    Rect().SetLocalScale({target, target});
}
