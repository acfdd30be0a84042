/*
 * Merges the layout numbers of an object's components into one size per question. The public calls
 * differ only in the property they pass to Resolve, apart from the preferred size, which also
 * needs the minimum.
 */
#include "engine/ui/LayoutUtility.h"

#include <algorithm>
#include <climits>

#include "engine/core/Object.h"
#include "engine/ui/ILayoutElement.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RectTransform.h"

namespace lumi {
namespace {

// The value of the highest-priority element that sets it, the largest among equals.
template <class Property>
float Resolve(const RectTransform& rect, Property property) {
    float value = 0;
    // Lowest possible start, so any priority can take part.
    int bestPriority = INT_MIN;
    for (const auto& c : rect.GetObject().Components()) {
        auto* element = dynamic_cast<const ILayoutElement*>(c.get());
        if (!element || !c->IsActiveAndEnabled())
            continue;
        float v = property(*element);
        int priority = element->LayoutPriority();
        // Negative means unset, so the element is passed over whatever its priority. With 50 at
        // priority 0, a priority 1 element saying 30 gives 30, but one saying -1 leaves 50.
        if (v < 0 || priority < bestPriority)
            continue;
        if (priority > bestPriority) {
            value = v;
            bestPriority = priority;
        } else {
            value = std::max(value, v);
        }
    }
    return value;
}

}  // namespace

float LayoutUtility::MinSize(const RectTransform& rect, int axis) {
    return Resolve(rect, [axis](const ILayoutElement& e) { return e.MinSize(axis); });
}

float LayoutUtility::PreferredSize(const RectTransform& rect, int axis) {
    // A minimum of 40 with a preferred size of 25 gives 40.
    return std::max(MinSize(rect, axis),
                    Resolve(rect, [axis](const ILayoutElement& e) { return e.PreferredSize(axis); }));
}

float LayoutUtility::FlexibleSize(const RectTransform& rect, int axis) {
    return Resolve(rect, [axis](const ILayoutElement& e) { return e.FlexibleSize(axis); });
}

bool LayoutUtility::IgnoresLayout(const Object& object) {
    auto elements = object.GetComponents<LayoutElement>();
    return std::any_of(elements.begin(), elements.end(),
                       [](LayoutElement* e) { return e->IsActiveAndEnabled() && e->IgnoreLayout(); });
}

}  // namespace lumi
