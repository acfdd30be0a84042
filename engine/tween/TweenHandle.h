#pragma once

#include <functional>
#include <memory>
#include <string_view>

#include "engine/tween/Ease.h"
#include "engine/tween/LoopType.h"

namespace lumi {

class Object;
class TweenNode;

// Names a tween made through Tween (or a helper). Cheap to copy; every call is a safe no-op
// once the tween has ended. An empty handle (the tween could not be made) has id -1.
class TweenHandleBase {
public:
    TweenHandleBase() = default;

    int Id() const { return id_; }
    bool IsActive() const;
    // Stops the tween without its completion.
    void Kill() const;

    // The tween itself, while it lives; for the tween folder.
    std::shared_ptr<TweenNode> Node() const { return node_.lock(); }

protected:
    explicit TweenHandleBase(const std::shared_ptr<TweenNode>& node);

private:
    std::weak_ptr<TweenNode> node_;
    int id_ = -1;
};

// Fluent settings shared by tweens and sequences. Set them in the frame the tween is made:
// delay and loops of a tween placed in a sequence are fixed once it is placed.
template <class Self>
class TweenSettings : public TweenHandleBase {
public:
    Self& SetEase(Ease ease);
    // By name, e.g. "OutBack"; an unknown name logs a warning and gives Linear.
    Self& SetEase(std::string_view name);
    Self& SetDelay(float seconds);
    // count: plays (Restart) or round trips (Yoyo); -1 without end.
    Self& SetLoops(int count, LoopType type = LoopType::Restart);
    // Ties the tween to an object: it is killed, without completion, when the object is destroyed.
    Self& SetTarget(Object* target);
    // After the last leg, once the final value is set.
    Self& OnComplete(std::function<void()> callback);
    // Every frame the tween moves, after the value is set.
    Self& OnUpdate(std::function<void()> callback);
    // After each leg: each play, or each way of a round trip.
    Self& OnStepComplete(std::function<void()> callback);

protected:
    using TweenHandleBase::TweenHandleBase;

private:
    Self& Change(const std::function<void(TweenNode&)>& change);
};

class TweenHandle final : public TweenSettings<TweenHandle> {
public:
    TweenHandle() = default;
    explicit TweenHandle(const std::shared_ptr<TweenNode>& node) : TweenSettings(node) {}
};

}  // namespace lumi
