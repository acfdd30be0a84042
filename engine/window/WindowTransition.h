#pragma once

#include <functional>

#include "engine/core/Component.h"

namespace lumi {

class Object;

// Whether a transition plays when its window opens or when it closes.
enum class TransitionRole { In, Out };

// An animation a window frame plays when it shows (In) or hides (Out) the window whose root
// object carries it. The frame takes the first enabled transition of each role on the root.
class WindowTransition : public Component {
public:
    TransitionRole Role() const { return role_; }

    // Plays the transition on the target (the window's root) and calls whenDone when it ends.
    virtual void Animate(Object& target, std::function<void()> whenDone) = 0;
    // Stops a running animation without calling its whenDone. The frame stops the window's
    // out-transition whenever it opens the window, and its in-transition whenever it closes it.
    virtual void Stop() {}

protected:
    explicit WindowTransition(TransitionRole role) : role_(role) {}

private:
    TransitionRole role_;
};

}  // namespace lumi
