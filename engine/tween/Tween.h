#pragma once

#include <array>
#include <functional>
#include <memory>
#include <type_traits>

#include "engine/core/Math.h"
#include "engine/tween/SequenceHandle.h"
#include "engine/tween/TweenHandle.h"
#include "engine/tween/ValueTween.h"

namespace lumi {

class Object;

// Making and stopping tweens in the current scene (see TweenRunner for how they play):
//   Tween::To(getter, setter, 1.f, 0.3f).SetEase(Ease::OutBack).SetDelay(0.2f).OnComplete(done);
// A tween starts with no ease (linear), no delay, one play and no target. Without a current
// scene nothing is made: an error is logged and the handle is empty.
class Tween {
public:
    // From the getter's value when the tween starts (after its delay) to `end`.
    template <Tweenable T>
    static TweenHandle To(std::function<std::type_identity_t<T>()> getter,
                          std::function<void(std::type_identity_t<T>)> setter, T end, float duration) {
        if (!getter || !setter) {
            return Refuse("Tween::To needs a getter and a setter");
        }
        return Add(std::make_shared<ValueTween<T>>(std::move(getter), std::move(setter), end, end, duration));
    }

    // From `from` to `to`, handing each step's value to the callback.
    template <Tweenable T>
    static TweenHandle Value(T from, T to, float duration,
                             std::function<void(std::type_identity_t<T>)> onStep) {
        if (!onStep) {
            return Refuse("Tween::Value needs a step callback");
        }
        return Add(std::make_shared<ValueTween<T>>(nullptr, std::move(onStep), from, to, duration));
    }

    // Along a curved path written as start, end control, start control, end: the cubic Bézier
    // curve from start to end pulled first towards the start control, then the end control,
    // travelled at even speed along its length.
    static TweenHandle Path(std::function<void(Vec2)> setter, const std::array<Vec2, 4>& points,
                            float duration);

    // An empty sequence, to be filled through the handle in this frame.
    static SequenceHandle Sequence();

    // Stops the tween without its completion; -1, unknown and ended ids are ignored.
    static void Kill(int id);
    // Stops, without completion, every tween tied to the object.
    static void KillAll(const Object* target);
    static bool IsActive(int id);

private:
    static TweenHandle Add(const std::shared_ptr<TweenNode>& tween);
    static TweenHandle Refuse(const char* why);
};

}  // namespace lumi
