/*
 * Combines group states from the root down, each group folding its own values into the state from
 * above.
 */
#include "engine/ui/CanvasGroup.h"

#include <vector>

#include "engine/core/Object.h"

namespace lumi {

GroupState CanvasGroup::Apply(GroupState above) const {
    // Under a group of alpha 0.5, another of 0.5 gives 0.25, or 0.5 if it ignores its parents.
    if (ignoreParentGroups_)
        above = {};
    return {above.alpha * alpha_, above.interactable && interactable_,
            above.blocksRaycasts && blocksRaycasts_};
}

GroupState CanvasGroup::ApplyObject(const Object& object, GroupState above) {
    for (CanvasGroup* group : object.GetComponents<CanvasGroup>()) {
        if (group->IsActiveAndEnabled())
            above = group->Apply(above);
    }
    return above;
}

GroupState CanvasGroup::StateAt(const Object& object) {
    std::vector<const Object*> chain;
    for (const Object* o = &object; o; o = o->Parent())
        chain.push_back(o);
    GroupState state;
    // Root first, since a group that ignores its parents must discard only what lies above it.
    for (auto it = chain.rbegin(); it != chain.rend(); ++it)
        state = ApplyObject(**it, state);
    return state;
}

}  // namespace lumi
