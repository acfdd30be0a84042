#pragma once

#include <functional>
#include <memory>

#include "engine/tween/TweenHandle.h"

namespace lumi {

class TweenSequence;

// Builds a sequence made with Tween::Sequence(). Placing a tween takes it over: from then on it
// plays only as part of the sequence. Everything is placed before the sequence starts.
class SequenceHandle final : public TweenSettings<SequenceHandle> {
public:
    SequenceHandle() = default;
    explicit SequenceHandle(const std::shared_ptr<TweenSequence>& sequence);

    // At the current end of the sequence.
    SequenceHandle& Append(const TweenHandleBase& part);
    // Together with what was placed last (tween, interval or callback).
    SequenceHandle& Join(const TweenHandleBase& part);
    // At a time from the sequence's start.
    SequenceHandle& Insert(float at, const TweenHandleBase& part);
    SequenceHandle& AppendInterval(float seconds);
    SequenceHandle& AppendCallback(std::function<void()> callback);

private:
    std::weak_ptr<TweenSequence> sequence_;
};

}  // namespace lumi
