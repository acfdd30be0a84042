#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <unordered_map>

#include "engine/core/Ref.h"
#include "engine/core/Singleton.h"
#include "engine/routine/Routine.h"
#include "engine/tween/Ease.h"
#include "game/screens/tooltips/TooltipTemplate.h"

namespace lumi {
class Canvas;
class Object;
}  // namespace lumi

class TooltipUI;

// Owns the one tooltip bubble on screen. It hears ShowTooltipSignal and HideTooltipSignal: a show
// request drops the current bubble at once and, after appearDelay, pops a new one in beside its
// element (below an element in the upper half of the canvas, above one in the lower half, kept
// inside the edges), which hides again after disappearDelay, on any press, or on a hide request.
// A hide request while a bubble is still to appear only stops that appearance. A bubble shows
// only while what it points at is on screen: none comes for an element under a window opened over
// its own (the home over a customer's card), and one goes when such a window opens. Customers on
// the order cards speak through the same bubble, each at most once per customerDialogueDelay.
class TooltipManager : public lumi::Singleton<TooltipManager> {
public:
    using BubbleTemplate = std::function<lumi::Object*(lumi::Object& parent)>;

    // Builds the bubble under a canvas; the bubble must carry a TooltipUI.
    BubbleTemplate tooltipTemplate = BuildTooltipBubble;
    float appearDelay = 0.5f;
    float disappearDelay = 3;  // after the bubble is made; 0 or less: no automatic hide
    float animationDuration = 0.3f;
    lumi::Ease easeType = lumi::Ease::OutBack;
    float offsetDistance = 10;
    float screenPadding = 20;
    bool hideOnAnyClick = true;
    float customerDialogueDuration = 4;
    float customerDialogueDelay = 0.5f;
    // The canvas of the latest bubble (the first canvas of the scene until one is made).
    lumi::Ref<lumi::Canvas> canvas;

    static void ShowTooltip(const std::string& text, lumi::Object* target, const std::string& icon = "");
    static void HideTooltip();

    // A customer's speech bubble, hidden after `duration` seconds (0 or less: the default duration)
    // unless another tooltip has been asked for since. With a customer id, a customer who spoke
    // less than customerDialogueDelay seconds ago is not heard.
    void ShowCustomerDialogue(const std::string& text, lumi::Object* target, const std::string& icon,
                              const std::string& customerId, float duration);

    lumi::Object* CurrentTooltip() const { return currentTooltip.Get(); }
    bool IsShowing() const { return isShowing; }

protected:
    void Awake() override;
    void Update() override;
    void AddListeners() override;
    void RemoveListeners() override;
    void OnDestroy() override;

private:
    void OnShowTooltip(const std::string& text, lumi::Object* target, const std::string& icon);
    void OnHideTooltip();
    void CreateTooltip(const std::string& text, lumi::Object* target, const std::string& icon);
    lumi::Routine PlaceWhenSettled(lumi::Ref<TooltipUI> bubble, lumi::Ref<lumi::Object> target);
    void PositionTooltip(TooltipUI& bubble, const lumi::Object& target);
    void AnimateIn(TooltipUI& bubble);
    void AnimateOut();
    void CancelAll();
    void DestroyCurrent();

    lumi::Ref<lumi::Object> currentTooltip;
    // What the bubble on screen points at.
    lumi::Ref<lumi::Object> currentTarget;
    bool isShowing = false;
    int showTweenId = -1;
    int hideTweenId = -1;
    int appearDelayId = -1;
    int autoHideDelayId = -1;
    // Customer id to the game time at which that customer last spoke.
    std::unordered_map<std::string, double> customerDialogueCooldowns;
    // Counts the show requests heard; a customer's scheduled hide runs only while its own is the latest.
    uint64_t showRequests_ = 0;
};
