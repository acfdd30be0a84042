#pragma once

#include "engine/core/Ref.h"
#include "game/screens/tutorial/TutorialWindowBase.h"

namespace lumi {
class Image;
class Object;
}  // namespace lumi

// A tutorial window with two spotlight holes, one over what the player drags and one over where
// it goes, and a hand that glides from the first to the second and back (to where the second
// was when the glide began) until the player has done it. The veil only dims (a drag may start
// anywhere); while a target is missing the window shows nothing, so the player is never locked
// out.
class DragTutorialWindow : public TutorialWindowBase {
public:
    // Set by the template.
    lumi::Ref<lumi::Image> _firstHoleImage;
    lumi::Ref<lumi::Object> _firstHoleRectTransform;
    lumi::Ref<lumi::Image> _secondHoleImage;
    lumi::Ref<lumi::Object> _secondHoleRectTransform;
    float _handDragDuration = 1.5f;

    int HandDragTweenId() const { return _handDragTweenId; }

protected:
    using TutorialWindowBase::TutorialWindowBase;

    // What is dragged and where it goes; none while unknown.
    virtual lumi::Object* FirstTarget() const = 0;
    virtual lumi::Object* SecondTarget() const = 0;
    virtual bool CopiesSecondRotation() const { return false; }

    lumi::Object* TargetTransform() const override { return FirstTarget(); }
    bool CanStartHand() const override { return FirstTarget() && SecondTarget(); }
    bool TargetShown() const override;
    bool SwallowsTouches() const override { return false; }
    std::vector<lumi::Object*> SpotlightParts() const override;
    void SetupHole() override;
    void Update() override;
    void StartHandAnimation() override;
    void StopHandAnimation() override;
    void StartHolePulse() override;
    void StopHolePulse() override;

    void UpdateHolePositions();

    int _firstHolePulseTweenId = -1;
    int _secondHolePulseTweenId = -1;
    int _handDragTweenId = -1;
};
