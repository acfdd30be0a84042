/*
 * Carries a tooltip from request to removal. The static calls only dispatch signals; the manager's
 * listeners turn them into OnShowTooltip and OnHideTooltip. A show clears what is there, waits out
 * the delay, and then CreateTooltip builds the bubble, places it a frame later and animates it in.
 * Hiding goes through AnimateOut, whose end destroys the bubble. The tween and delay ids, with -1
 * for none, record which step is pending, so they must be reset whenever a step ends or is
 * cancelled.
 */
#include "game/screens/tooltips/TooltipManager.h"

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/routine/DelayedCalls.h"
#include "engine/routine/Waits.h"
#include "engine/signal/Signal.h"
#include "engine/tween/RectTweens.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Input.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiTweens.h"
#include "engine/window/WindowFrame.h"
#include "game/board/audio/AudioManager.h"
#include "game/screens/tooltips/TooltipManagerSignals.h"
#include "game/screens/tooltips/TooltipPlacement.h"
#include "game/screens/tooltips/TooltipUI.h"

using lumi::DelayedCalls;
using lumi::Object;
using lumi::Ref;
using lumi::Signals;
using lumi::Tween;

namespace {

void PlaySound(AudioID id) {
    if (AudioManager* audio = AudioManager::Instance())
        audio->PlaySFX(id);
}

}  // namespace

// Needs no manager at hand: the request travels by signal, and with no listener nothing is shown.
void TooltipManager::ShowTooltip(const std::string& text, Object* target, const std::string& icon) {
    Signals::Get<ShowTooltipSignal>().Dispatch(text, target, icon);
}

void TooltipManager::HideTooltip() {
    Signals::Get<HideTooltipSignal>().Dispatch();
}

void TooltipManager::Awake() {
    // An instance that fails to claim the singleton place stops here and looks up no canvas.
    if (!ClaimInstance())
        return;
    if (!canvas)
        canvas = GetScene().FindFirst<lumi::Canvas>();
}

void TooltipManager::AddListeners() {
    Signals::Get<ShowTooltipSignal>().AddListener(
        this, [this](const std::string& text, Object* target, const std::string& icon) {
            OnShowTooltip(text, target, icon);
        });
    Signals::Get<HideTooltipSignal>().AddListener(this, [this] { OnHideTooltip(); });
}

void TooltipManager::RemoveListeners() {
    Signals::Get<ShowTooltipSignal>().RemoveListener(this);
    Signals::Get<HideTooltipSignal>().RemoveListener(this);
}

void TooltipManager::OnDestroy() {
    // The pending appear and auto-hide calls hold a bare this pointer, so they must be cancelled
    // before the manager goes.
    CancelAll();
}

void TooltipManager::Update() {
    // AnimateOut clears isShowing as it starts, so a press while the bubble shrinks does not ask
    // for another hide. A press during the appear delay is ignored as well.
    if (!isShowing)
        return;
    if ((hideOnAnyClick && lumi::Input::PointerPressedThisFrame()) ||
        (currentTarget && !lumi::WindowFrame::OnScreen(*currentTarget)))
        OnHideTooltip();
}

void TooltipManager::ShowCustomerDialogue(const std::string& text, Object* target, const std::string& icon,
                                          const std::string& customerId, float duration) {
    if (!customerId.empty()) {
        const double now = lumi::Time::GameTime();
        auto spoke = customerDialogueCooldowns.find(customerId);
        // With the 0.5 s default, a customer who spoke at 10.0 is refused at 10.3 and heard again
        // at 10.5. A refused call returns before the time is stored, so repeated attempts do not
        // lengthen the wait.
        if (spoke != customerDialogueCooldowns.end() && now - spoke->second < customerDialogueDelay)
            return;
        customerDialogueCooldowns[customerId] = now;
    }
    if (duration <= 0)
        duration = customerDialogueDuration;
    ShowTooltip(text, target, icon);
    // Hides this speech only: a tooltip asked for in the meantime is left alone.
    const uint64_t request = showRequests_;
    DelayedCalls::After(
        duration,
        [this, request] {
            if (request == showRequests_)
                HideTooltip();
        },
        &GetObject());
}

void TooltipManager::OnShowTooltip(const std::string& text, Object* target, const std::string& icon) {
    ++showRequests_;
    PlaySound(AudioID::BubblePop);
    // Stops the old bubble's tweens and delays first; DestroyCurrent then removes it at once, even
    // if it was halfway through shrinking.
    CancelAll();
    DestroyCurrent();
    if (appearDelay <= 0) {
        CreateTooltip(text, target, icon);
        return;
    }
    // The element may be destroyed during the delay. The reference then yields null, and
    // CreateTooltip shows nothing.
    Ref<Object> targetRef(target);
    appearDelayId = DelayedCalls::After(
        appearDelay,
        [this, text, targetRef, icon] {
            // The id must read -1 from here on, or OnHideTooltip would take the bubble for one
            // still to come and leave it on screen.
            appearDelayId = -1;
            CreateTooltip(text, targetRef.Get(), icon);
        },
        &GetObject());
}

void TooltipManager::OnHideTooltip() {
    PlaySound(AudioID::BubblePopB);
    // While an appearance is pending there is no bubble to animate, since OnShowTooltip destroyed
    // the old one; cancelling the call is enough.
    if (appearDelayId != -1) {
        DelayedCalls::Cancel(appearDelayId);
        appearDelayId = -1;
        return;
    }
    DelayedCalls::Cancel(autoHideDelayId);
    autoHideDelayId = -1;
    if (currentTooltip)
        AnimateOut();
}

void TooltipManager::CreateTooltip(const std::string& text, Object* target, const std::string& icon) {
    lumi::Canvas* targetCanvas = target ? target->GetComponentInParent<lumi::Canvas>() : nullptr;
    // Checked at creation, not at the request, because a window may have opened over the element
    // during the delay. A null target ends here too, having no canvas.
    if (!targetCanvas || !lumi::WindowFrame::OnScreen(*target))
        return;
    canvas = targetCanvas;

    Object* bubble = tooltipTemplate ? tooltipTemplate(targetCanvas->GetObject()) : nullptr;
    TooltipUI* ui = bubble ? bubble->GetComponent<TooltipUI>() : nullptr;
    // Covers an unset template, one that returned nothing and one whose bubble lacks the
    // component. currentTooltip is not yet set, so the unusable bubble has to be destroyed here.
    if (!ui) {
        lumi::Log::Error("[TooltipManager] The tooltip template has no TooltipUI component");
        Object::Destroy(bubble);
        return;
    }
    currentTooltip = bubble;
    currentTarget = target;
    ui->SetContent(text, icon);
    // The bubble spends its first frame unplaced; AnimateIn, called next, sets its alpha to 0 so
    // that this does not show.
    StartRoutine(PlaceWhenSettled(ui, target));
    AnimateIn(*ui);
    isShowing = true;

    if (disappearDelay > 0) {
        autoHideDelayId = DelayedCalls::After(
            disappearDelay,
            [this] {
                autoHideDelayId = -1;
                if (currentTooltip)
                    AnimateOut();
            },
            &GetObject());
    }
}

// Takes references by value, so the coroutine keeps its own copies and can tell after the wait
// whether bubble or target has gone.
lumi::Routine TooltipManager::PlaceWhenSettled(Ref<TooltipUI> bubble, Ref<Object> target) {
    co_await lumi::NextFrame();
    if (bubble && target)
        PositionTooltip(*bubble, *target);
}

// In the root canvas's space: the bubble beside the target, then its arrow towards the target.
void TooltipManager::PositionTooltip(TooltipUI& bubble, const Object& target) {
    lumi::Canvas* root = canvas ? canvas->RootCanvas() : nullptr;
    if (!root)
        return;
    const lumi::RectTransform& space = root->Rect();
    const auto corners = target.Rect().WorldCorners();
    lumi::Vec2 bottomLeft, topRight;
    // Corners 0 and 2 are opposite, so they span the target's rectangle. If either cannot be
    // brought into the canvas's space, the bubble keeps its position.
    if (!space.InverseTransformPoint(corners[0], bottomLeft) ||
        !space.InverseTransformPoint(corners[2], topRight))
        return;
    const lumi::Rect targetRect = lumi::Rect::MinMax(bottomLeft, topRight);
    const TooltipPlacement placement =
        PlaceTooltip(targetRect, bubble.GetSize(), space.GetRect(), offsetDistance, screenPadding);
    // The placement is worked out in canvas space and turned back into world space for the bubble,
    // while the arrow is given canvas-space points.
    bubble.Rect().SetPosition(space.TransformPoint(placement.center));
    bubble.SetArrowDirection(placement.arrow, targetRect.Center(), placement.center);
}

// Grows from 0.3 to full size with the ease while fading in over its last 80 %.
void TooltipManager::AnimateIn(TooltipUI& bubble) {
    bubble.SetAlpha(0);
    bubble.SetScale(0.3f);
    lumi::SequenceHandle popIn = Tween::Sequence();
    popIn.Append(lumi::Tweens::Scale(bubble.Rect(), 1.f, animationDuration).SetEase(easeType));
    if (lumi::CanvasGroup* group = bubble.GetCanvasGroup()) {
        // With the default 0.3 s the fade starts at 0.06 s and lasts 0.24 s, so it ends together
        // with the scaling.
        popIn.Insert(0.2f * animationDuration,
                     lumi::Tweens::Fade(*group, 1, 0.8f * animationDuration).SetEase(lumi::Ease::OutQuad));
    }
    // The completion callback checks this reference before touching showTweenId, as the manager
    // may be gone by then.
    Ref<TooltipManager> self(this);
    popIn.SetTarget(&bubble.GetObject()).OnComplete([self] {
        if (!self)
            return;
        self->showTweenId = -1;
        Signals::Get<TooltipShownSignal>().Dispatch();
    });
    showTweenId = popIn.Id();
}

// Shrinks and fades the bubble, then destroys it.
void TooltipManager::AnimateOut() {
    Object* bubble = currentTooltip.Get();
    TooltipUI* ui = bubble ? bubble->GetComponent<TooltipUI>() : nullptr;
    if (!ui)
        return;
    isShowing = false;
    // The pop-in may still be running; left alive, it would scale the bubble up while the new
    // tween scales it down.
    Tween::Kill(showTweenId);
    showTweenId = -1;
    Ref<TooltipManager> self(this);
    // The callback destroys this very bubble through its own reference, and sends the hidden
    // signal even if the manager has gone.
    Ref<Object> hiding(bubble);
    hideTweenId = lumi::Tweens::Scale(bubble->Rect(), 0.f, 0.5f * animationDuration)
                      .SetEase(lumi::Ease::InBack)
                      .OnComplete([self, hiding] {
                          Object::Destroy(hiding.Get());
                          if (self)
                              self->hideTweenId = -1;
                          Signals::Get<TooltipHiddenSignal>().Dispatch();
                      })
                      .Id();
    // By default the fade takes 0.09 s and the shrinking 0.15 s, so the bubble is invisible before
    // it is destroyed.
    if (lumi::CanvasGroup* group = ui->GetCanvasGroup())
        lumi::Tweens::Fade(*group, 0, 0.3f * animationDuration).SetEase(lumi::Ease::InQuad);
}

void TooltipManager::CancelAll() {
    Tween::Kill(showTweenId);
    Tween::Kill(hideTweenId);
    DelayedCalls::Cancel(appearDelayId);
    DelayedCalls::Cancel(autoHideDelayId);
    // Back to -1 so that OnHideTooltip does not mistake a cancelled call for a pending appearance.
    showTweenId = hideTweenId = appearDelayId = autoHideDelayId = -1;
}

// Removes the bubble without animation and sends no TooltipHiddenSignal itself; that signal comes
// from the end of AnimateOut.
void TooltipManager::DestroyCurrent() {
    Object::Destroy(currentTooltip.Get());
    currentTooltip.Reset();
    isShowing = false;
}
