/*
 * Passes each building step on to a TweenSequence that the handle refers to weakly, and returns
 * the handle for chaining. On an empty handle, or once the sequence is gone, the steps do nothing.
 */
#include "engine/tween/SequenceHandle.h"

#include "engine/tween/TweenSequence.h"

namespace lumi {

// The base gets the sequence as a general node for the shared settings; sequence_ keeps the full
// type, which the placing calls need.
SequenceHandle::SequenceHandle(const std::shared_ptr<TweenSequence>& sequence)
    : TweenSettings(sequence), sequence_(sequence) {}

SequenceHandle& SequenceHandle::Append(const TweenHandleBase& part) {
    if (auto sequence = sequence_.lock())
        sequence->Append(part.Node());
    return *this;
}

SequenceHandle& SequenceHandle::Join(const TweenHandleBase& part) {
    if (auto sequence = sequence_.lock())
        sequence->Join(part.Node());
    return *this;
}

SequenceHandle& SequenceHandle::Insert(float at, const TweenHandleBase& part) {
    if (auto sequence = sequence_.lock())
        sequence->Insert(at, part.Node());
    return *this;
}

SequenceHandle& SequenceHandle::AppendInterval(float seconds) {
    if (auto sequence = sequence_.lock())
        sequence->AppendInterval(seconds);
    return *this;
}

SequenceHandle& SequenceHandle::AppendCallback(std::function<void()> callback) {
    if (auto sequence = sequence_.lock())
        sequence->AppendCallback(std::move(callback));
    return *this;
}

}  // namespace lumi
