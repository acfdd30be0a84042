/*
 * Lays parts and callbacks on a timeline and plays them from the eased position the base class
 * hands to Apply. Placing calls fill the entries and stretch the duration until the sequence
 * starts; Startup then sorts them by time. On each move Reach gives every entry its own local
 * time, and Rewind takes the parts back before another forward leg. A part or callback can kill
 * the sequence, so each walk over the entries stops as soon as it is dead.
 */
#include "engine/tween/TweenSequence.h"

#include <algorithm>
#include <string>

#include "engine/core/Log.h"

namespace lumi {
namespace {

// Timeline positions come from eased fractions of the duration; rounding that small must not
// move a part's end or a callback into the next frame.
constexpr double kTimeEpsilon = 1e-9;

bool Reached(double position, double at) {
    return position >= at - kTimeEpsilon;
}

}  // namespace

bool TweenSequence::Append(const std::shared_ptr<TweenNode>& part) {
    return Place(duration_, part);
}

// After appending a part of 2 seconds to an empty sequence, joining one of 3 places it at 0 and
// makes the duration 3; the next append starts at 3.
bool TweenSequence::Join(const std::shared_ptr<TweenNode>& part) {
    return Place(lastPlaced_, part);
}

bool TweenSequence::Insert(double at, const std::shared_ptr<TweenNode>& part) {
    return Place(std::max(0.0, at), part);
}

bool TweenSequence::AppendInterval(double seconds) {
    if (!CanChange("append an interval"))
        return false;
    // The interval counts as the last thing placed, so a Join after it begins where the gap
    // begins, not where it ends.
    Mark(duration_, duration_ + std::max(0.0, seconds));
    return true;
}

bool TweenSequence::AppendCallback(std::function<void()> callback) {
    if (!CanChange("append a callback"))
        return false;
    entries_.push_back({duration_, nullptr, std::move(callback), -1});
    Mark(duration_, duration_);
    return true;
}

bool TweenSequence::IsTiedTo(const Object& object) const {
    return TweenNode::IsTiedTo(object) || std::any_of(entries_.begin(), entries_.end(), [&](const Entry& e) {
               return e.part && e.part->IsTiedTo(object);
           });
}

bool TweenSequence::LostTarget() const {
    return TweenNode::LostTarget() || std::any_of(entries_.begin(), entries_.end(), [](const Entry& e) {
               return e.part && e.part->LostTarget();
           });
}

void TweenSequence::VisitIds(const std::function<void(int)>& visit) const {
    TweenNode::VisitIds(visit);
    for (const Entry& entry : entries_) {
        if (entry.part)
            entry.part->VisitIds(visit);
    }
}

void TweenSequence::Startup() {
    // Insert can place entries out of time order. The stable sort keeps entries with equal times
    // in the order they were placed, which decides who writes last.
    std::stable_sort(entries_.begin(), entries_.end(),
                     [](const Entry& a, const Entry& b) { return a.at < b.at; });
}

void TweenSequence::Apply(double eased) {
    const double position = eased * duration_;
    // Direction comes from the positions, not from the leg, because an ease may turn back within a
    // leg.
    const bool forward = position >= position_;
    // Forward, earlier parts first, so that a later part on the same property has the last word;
    // backward the other way round.
    if (forward) {
        for (Entry& entry : entries_) {
            if (!Reach(entry, position, true))
                return;
        }
    } else {
        for (auto it = entries_.rbegin(); it != entries_.rend(); ++it) {
            if (!Reach(*it, position, false))
                return;
        }
    }
    // Updated last: Reach needs the old position to tell which callbacks were passed in this move.
    position_ = position;
}

void TweenSequence::Rewind() {
    // Backward, so that of several parts on one property the earliest writes last and leaves its
    // start value. Parts never reached, or already at their start, are skipped.
    for (auto it = entries_.rbegin(); it != entries_.rend(); ++it) {
        if (!it->part || it->shown <= 0)
            continue;
        it->shown = 0;
        it->part->MoveTo(0);
        if (Dead())
            return;
    }
    // Below 0, so that a callback placed at 0 counts as passed again on the next play.
    position_ = -1;
}

bool TweenSequence::CanChange(std::string_view what) const {
    if (!Started())
        return true;
    Log::Warning("Sequence " + std::to_string(Id()) + " has started; cannot " + std::string(what));
    return false;
}

bool TweenSequence::Place(double at, const std::shared_ptr<TweenNode>& part) {
    if (!CanChange("add a tween"))
        return false;
    // The null test must come first, as the later tests use the part. The last one prevents a loop
    // of parents, which the walk up to the root in IsActive would never leave.
    const char* problem = !part || !part->IsActive()     ? "it has ended"
                          : part->Nested()               ? "it is already in a sequence"
                          : part->Started()              ? "it has already started"
                          : IsSelfOrAncestor(part.get()) ? "it holds this sequence"
                                                         : nullptr;
    if (problem) {
        Log::Warning("Sequence " + std::to_string(Id()) + ": tween " +
                     std::to_string(part ? part->Id() : -1) + " not added, " + problem);
        return false;
    }
    // Must come before Span is read below, or the sequence would get an infinite duration.
    if (part->LoopsForever()) {
        Log::Warning("Sequence " + std::to_string(Id()) + ": tween " + std::to_string(part->Id()) +
                     " loops forever; it plays once here");
        part->PlayOnce();
    }
    part->SetParent(this);
    entries_.push_back({at, part, nullptr, -1});
    Mark(at, at + part->Span());
    return true;
}

void TweenSequence::Mark(double at, double end) {
    lastPlaced_ = at;
    // A part inserted at 1 and ending at 3 leaves a timeline of 5 seconds at 5.
    duration_ = std::max(duration_, end);
}

bool TweenSequence::Reach(Entry& entry, double position, bool forward) {
    if (!entry.part) {
        // A callback at 2 runs on the move from 1.9 to 2.1, but not on the one from 2.1 to 2.3.
        if (forward && entry.callback && !Reached(position_, entry.at) && Reached(position, entry.at)) {
            entry.callback();
        }
        return !Dead();
    }
    TweenNode& part = *entry.part;
    // Moving a part early would let one without a delay read its start values before the parts
    // ahead of it have played.
    if (!Reached(position, entry.at) && !part.Started())
        return true;
    const double span = part.Span();
    // A part at 1 with a span of 2 gets 1.5 at position 2.5, and stays at 2 for any position past
    // 3.
    double local = std::clamp(position - entry.at, 0.0, span);
    // MoveTo completes a part only when time >= Span(), so a rounding error just below the end
    // must become the exact end.
    if (local > span - kTimeEpsilon)
        local = span;
    if (local < kTimeEpsilon)
        local = 0;
    // A part resting at its end is not drawn again, so it neither overwrites other parts on the
    // same property nor runs its update callback.
    if (local == entry.shown)
        return true;
    entry.shown = local;
    part.MoveTo(local);
    return !Dead();
}

}  // namespace lumi
