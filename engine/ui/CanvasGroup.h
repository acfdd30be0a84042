#pragma once

#include "engine/core/Component.h"

namespace lumi {

class Object;

// What the canvas groups above a graphic make of it: alphas multiply, the flags are AND-ed.
struct GroupState {
    float alpha = 1;
    bool interactable = true;
    bool blocksRaycasts = true;
};

// Fades and gates a whole subtree: its alpha multiplies every graphic below it; when it is not
// interactable nothing below receives pointer events (its graphics still hide what lies under
// them); when it does not block raycasts, pointer hits pass through everything below it.
class CanvasGroup : public Component {
public:
    float Alpha() const { return alpha_; }
    void SetAlpha(float alpha) { alpha_ = alpha; }
    bool Interactable() const { return interactable_; }
    void SetInteractable(bool interactable) { interactable_ = interactable; }
    bool BlocksRaycasts() const { return blocksRaycasts_; }
    void SetBlocksRaycasts(bool blocks) { blocksRaycasts_ = blocks; }
    // A group that ignores its parents starts afresh: the groups above it no longer apply.
    bool IgnoreParentGroups() const { return ignoreParentGroups_; }
    void SetIgnoreParentGroups(bool ignore) { ignoreParentGroups_ = ignore; }

    // The state below this group, given the state above it.
    GroupState Apply(GroupState above) const;
    // The combined state of the live groups on the object and its ancestors.
    static GroupState StateAt(const Object& object);
    // The state under the live groups on one object, given the state above it.
    static GroupState ApplyObject(const Object& object, GroupState above);

private:
    float alpha_ = 1;
    bool interactable_ = true;
    bool blocksRaycasts_ = true;
    bool ignoreParentGroups_ = false;
};

}  // namespace lumi
