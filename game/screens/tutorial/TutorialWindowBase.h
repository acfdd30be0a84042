#pragma once

#include <string>
#include <vector>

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
// The player acts through the hole, by one rule: where the window has a hole button, the ring
// takes the tap in the hole (the button completes the window and passes the tap on); in every
// other window the ring takes none and the tap reaches what lies below. The veil swallows the
// taps outside the hole in the windows that say so, and elsewhere only dims. A window without
// a target shows nothing and takes no input (members that wait for their target look again
// every SearchInterval); the hole's outline, pulse included, stays on the screen, and the
// instruction keeps clear of the spotlit area and of the screen's edges.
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
    // The target is known and on the screen: not in a hidden window, nor under another window
    // opened over its own (the home over the board's home button).
    virtual bool TargetShown() const;
    // A spotlight only dims what lies around what it points at.
    bool HidesWhatIsBelow() const override { return false; }
    // Places the hole and starts its pulse; the veil takes the rule of SwallowsTouches.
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
    // How often a window opened before its target exists looks for it again; 0: it does not.
    virtual float SearchInterval() const { return 0; }
    // Everything the window draws but the hand: the veil, the hole or holes, the instruction.
    virtual std::vector<lumi::Object*> SpotlightParts() const;
    // What the instruction keeps clear of (screen rectangle): the spotlit area, unless a member
    // needs more of what is around it to stay in sight.
    virtual lumi::Rect InstructionKeepsClearOf(const lumi::Rect& spot) const { return spot; }

    // Stops the hand and the pulse, sends the signal with the id and closes the window.
    void SendCompletion();
    // Waits, then completes unless the window completed meanwhile.
    lumi::Routine CompleteTutorialDelayed(float seconds);
    // For a window already marked completed: waits, then sends.
    lumi::Routine SendCompletionAfter(float seconds);
    lumi::Routine StartHandAnimationDelayed();
    // Looks for the target every SearchInterval until it is found, then shows the spotlight.
    lumi::Routine SearchUntilFound();
    // The spotlight goes while its target is hidden and comes back with it; true while shown.
    bool FollowTargetShown();
    // While the window has nothing to show it draws nothing and takes no input, so the game stays
    // playable; once it shows, no tooltip covers its instruction.
    void ShowSpotlight(bool shown);
    // The instruction sits above what it keeps clear of (InstructionKeepsClearOf the spotlit
    // area) when that is in the lower half of the screen, else below it; inside the screen.
    void PlaceInstruction(const lumi::Rect& spot);
    lumi::Object* InstructionObject() const;
    // The hole over its target: see SpotlightMotion::PlaceOver.
    void PlaceHole(lumi::Object& hole, const lumi::Object& target, bool copyRotation) const;
    // Forwards a tap to the element's own button, when it takes taps now (its level gate aside).
    static void ForwardTap(lumi::Button* button, const std::string& logPrefix);

    const std::string _tutorialId;
    bool _tutorialCompleted = false;
    bool spotlightShown_ = false;
    int _handAnimationTweenId = -1;
    int _holePulseTweenId = -1;
};
