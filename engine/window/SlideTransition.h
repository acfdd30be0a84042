#pragma once

#include <optional>

#include "engine/core/Math.h"
#include "engine/window/TweenTransition.h"

namespace lumi {

class RectTransform;

// The side of the screen a sliding window comes in from or goes out to.
enum class SlideEdge { Bottom, Top, Left, Right };

// Slides the window's anchored position: In from off the edge to its rest position, Out from
// where it stands to off the edge. The rest position is the anchored position at the first
// animation. The distance defaults to the window's own extent along the slide
// (its height for Bottom and Top), which takes a full-screen window just off the screen.
class SlideTransition : public TweenTransition {
public:
    SlideTransition(TransitionRole role, SlideEdge edge, float duration = 0.35f);

    SlideEdge Edge() const { return edge_; }
    // Pixels; 0 or less means the window's extent.
    void SetDistance(float pixels) { distance_ = pixels; }

    void Animate(Object& target, std::function<void()> whenDone) override;

protected:
    void Restore(Object& target) override;

private:
    // From the rest position to the position off the edge.
    Vec2 Offset(const RectTransform& rect) const;

    SlideEdge edge_;
    float distance_ = 0;
    std::optional<Vec2> rest_;
};

}  // namespace lumi
