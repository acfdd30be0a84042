#pragma once

#include <string>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"
#include "engine/window/WindowController.h"

namespace lumi {
class Button;
class CutoutOverlay;
class Image;
class Object;
class TextBase;
}  // namespace lumi

// The family machinery of the ten tutorial windows. A window dims the screen, cuts a pulsing
// spotlight hole over the one element the player must use, shows an animated hand on it after
// a short delay, follows the element every frame, and when the player has done the action
// sends TutorialCompletedSignal with its id (its class name) and closes itself.
//
// Every opening starts afresh: the completed flag is cleared and the target found again, so a
// window reopened in the same run works as the first time. While a window is completed it
// ignores taps and signals and no longer follows its target. When the tutorial replays a step
// (shows a completed step again) and the window finds no target, the window completes at once
// instead of waiting for an action the player cannot do.
//
// Members give the target (FindTarget, TargetTransform, HoleTarget) and what completes them;
// the one-hole members of this class use _holeImage, _holeRectTransform and a tapping hand.
class TutorialWindowBase : public lumi::WindowController {
public:
    // Set by the template.
    lumi::Ref<lumi::TextBase> _instructionText;
    lumi::Ref<lumi::Object> _instructionPanel;  // what keeps clear of the hole; the label without one
    lumi::Ref<lumi::Object> _handAnimationObject;
    lumi::Ref<lumi::CutoutOverlay> _overlayImage;
    lumi::Ref<lumi::Image> _holeImage;
    lumi::Ref<lumi::Object> _holeRectTransform;
    lumi::Ref<lumi::Button> _holeButton;
    std::string _tutorialText;
    lumi::Vec2 _holePadding{40, 40};
    float _holePulseDuration = 1.5f;
    float _holePulseScale = 1.1f;
    float _handAnimationDelay = 0.5f;
    float _handTapDuration = 0.8f;
    float _handTapScale = 0.85f;

    const std::string& TutorialId() const { return _tutorialId; }
    bool IsCompleted() const { return _tutorialCompleted; }
    int HandTweenId() const { return _handAnimationTweenId; }
    int HolePulseTweenId() const { return _holePulseTweenId; }

protected:
    TutorialWindowBase(std::string tutorialId, std::string tutorialText);

    void OnPropertiesSet() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void AddListeners() override;
    void RemoveListeners() override;

    // Looks the target up again (at every opening).
    virtual void FindTarget() = 0;
    // What the hand sits on; none while no target is known.
    virtual lumi::Object* TargetTransform() const = 0;
    // What the hole covers: the target unless a member says otherwise.
    virtual lumi::Object* HoleTarget() const { return TargetTransform(); }
    // Whether the hand may start (the target is known).
    virtual bool CanStartHand() const { return TargetTransform() != nullptr; }
    virtual void SetupHole();
    virtual void UpdateHolePosition();
    virtual void UpdateHandPosition();
    virtual void StartHandAnimation();
    virtual void StopHandAnimation();
    virtual void StartHolePulse();
    virtual void StopHolePulse();
    virtual void OnHoleButtonClicked() {}
    // The warning logged when the hole cannot be set up; none when empty.
    virtual std::string SetupWarning() const { return _tutorialId + ": Hole image or target not found!"; }
    // The overlay swallows every touch outside the hole (the tap windows).
    virtual bool SwallowsTouches() const { return true; }
    // A tap in the hole reaches the element below instead of the hole's own image.
    virtual bool HolePassesTaps() const { return false; }

    // Stops the hand and the pulse, sends the signal with the id and closes the window.
    void SendCompletion();
    // Waits, then completes unless the window completed meanwhile.
    lumi::Routine CompleteTutorialDelayed(float seconds);
    // For a window already marked completed: waits, then sends.
    lumi::Routine SendCompletionAfter(float seconds);
    lumi::Routine StartHandAnimationDelayed();
    // The veil comes off while the window has nothing to show, so the game stays playable.
    void ShowOverlay(bool shown);
    // The instruction sits above the spotlit area (screen rectangle) when it is in the lower half
    // of the screen, else below it.
    void PlaceInstruction(const lumi::Rect& spot);
    void ShowInstruction(bool shown);
    lumi::Object* InstructionObject() const;
    // Forwards a tap to the element's own button, when it takes taps now (its level gate aside).
    static void ForwardTap(lumi::Button* button, const std::string& logPrefix);

    const std::string _tutorialId;
    bool _tutorialCompleted = false;
    int _handAnimationTweenId = -1;
    int _holePulseTweenId = -1;
};
