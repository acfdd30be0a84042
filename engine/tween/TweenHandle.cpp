/*
 * Lets callers adjust or stop a tween that may already be gone. Each setting is wrapped in a
 * lambda and given to Change, which applies it only while the node exists and returns the handle
 * either way, so chains never break.
 */
#include "engine/tween/TweenHandle.h"

#include "engine/tween/SequenceHandle.h"
#include "engine/tween/TweenNode.h"

namespace lumi {

// Reads the id from the node straight away, so the pointer must not be null.
TweenHandleBase::TweenHandleBase(const std::shared_ptr<TweenNode>& node) : node_(node), id_(node->Id()) {}

bool TweenHandleBase::IsActive() const {
    std::shared_ptr<TweenNode> node = Node();
    return node && node->IsActive();
}

void TweenHandleBase::Kill() const {
    if (std::shared_ptr<TweenNode> node = Node())
        node->Kill();
}

template <class Self>
Self& TweenSettings<Self>::Change(const std::function<void(TweenNode&)>& change) {
    if (std::shared_ptr<TweenNode> node = Node())
        change(*node);
    // The cast is valid because each handle type derives from TweenSettings of itself; it keeps
    // chained calls on the concrete type.
    return static_cast<Self&>(*this);
}

template <class Self>
Self& TweenSettings<Self>::SetEase(Ease ease) {
    return Change([&](TweenNode& node) { node.SetEase(ease); });
}

template <class Self>
Self& TweenSettings<Self>::SetEase(std::string_view name) {
    // The name is parsed even if the node is gone, so an unknown one still logs its warning.
    return SetEase(ParseEase(name));
}

template <class Self>
Self& TweenSettings<Self>::SetDelay(float seconds) {
    return Change([&](TweenNode& node) { node.SetDelay(seconds); });
}

template <class Self>
Self& TweenSettings<Self>::SetLoops(int count, LoopType type) {
    return Change([&](TweenNode& node) { node.SetLoops(count, type); });
}

template <class Self>
Self& TweenSettings<Self>::SetTarget(Object* target) {
    return Change([&](TweenNode& node) { node.SetTarget(target); });
}

template <class Self>
Self& TweenSettings<Self>::OnComplete(std::function<void()> callback) {
    // Moving out of the captured callback is fine because Change runs the lambda at most once,
    // before it returns.
    return Change([&](TweenNode& node) { node.OnComplete(std::move(callback)); });
}

template <class Self>
Self& TweenSettings<Self>::OnUpdate(std::function<void()> callback) {
    return Change([&](TweenNode& node) { node.OnUpdate(std::move(callback)); });
}

template <class Self>
Self& TweenSettings<Self>::OnStepComplete(std::function<void()> callback) {
    return Change([&](TweenNode& node) { node.OnStepComplete(std::move(callback)); });
}

// The template bodies are visible only here, so a new handle type needs its own line or its
// settings will not link.
template class TweenSettings<TweenHandle>;
template class TweenSettings<SequenceHandle>;

}  // namespace lumi
