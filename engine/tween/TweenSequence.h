#pragma once

#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/tween/TweenNode.h"

namespace lumi {

// Tweens and callbacks laid out on one timeline and played as a whole. Parts are placed before
// the sequence starts; a part reads its start values when the sequence reaches it, so parts on
// one property chain naturally. A part that loops forever is played once. Callbacks run when
// the timeline passes their time going forward.
class TweenSequence final : public TweenNode {
public:
    // Each answers false, with a warning, when the part cannot be placed (already playing,
    // already in a sequence, or the sequence itself has started).
    bool Append(const std::shared_ptr<TweenNode>& part);
    // At the same time as the part, interval or callback placed last.
    bool Join(const std::shared_ptr<TweenNode>& part);
    bool Insert(double at, const std::shared_ptr<TweenNode>& part);
    bool AppendInterval(double seconds);
    bool AppendCallback(std::function<void()> callback);

    bool IsTiedTo(const Object& object) const override;
    bool LostTarget() const override;
    void VisitIds(const std::function<void(int)>& visit) const override;

protected:
    double LegDuration() const override { return duration_; }
    void Startup() override;
    void Apply(double eased) override;
    void Rewind() override;

private:
    struct Entry {
        double at = 0;
        std::shared_ptr<TweenNode> part;  // or else a callback
        std::function<void()> callback;
        double shown = -1;  // the part's time last shown; -1 before it was reached
    };

    bool CanChange(std::string_view what) const;
    bool Place(double at, const std::shared_ptr<TweenNode>& part);
    void Mark(double at, double end);
    // Brings one entry to the timeline's position; false when the sequence died on the way.
    bool Reach(Entry& entry, double position, bool forward);

    std::vector<Entry> entries_;
    double duration_ = 0;
    double lastPlaced_ = 0;  // where the last part, interval or callback begins
    double position_ = -1;   // -1 before the timeline's start
};

}  // namespace lumi
