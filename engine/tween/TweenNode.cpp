/*
 * Turns a time since placement into a leg and an eased fraction to draw, and runs the callbacks
 * due on the way. MoveTo starts the tween once its delay is over, closes the legs passed, shows
 * the current one and ends through Finish. A callback may kill the tween, so Call reports after
 * each one whether to go on.
 */
#include "engine/tween/TweenNode.h"

#include <algorithm>
#include <limits>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Object.h"

namespace lumi {

void TweenNode::SetDelay(float seconds) {
    if (!started_)
        delay_ = std::max(0.f, seconds);
}

void TweenNode::SetLoops(int count, LoopType type) {
    loops_ = count < 0 ? -1 : std::max(1, count);
    loopType_ = type;
}

void TweenNode::SetTarget(Object* target) {
    target_ = Ref<Object>(target);
    targetKey_ = target;
}

// With a delay of 0.5, a leg of 2 and two Yoyo round trips there are four legs: 0.5 + 2 * 4 = 8.5.
double TweenNode::Span() const {
    const int64_t legs = LegCount();
    if (legs < 0)
        return std::numeric_limits<double>::infinity();
    return delay_ + LegDuration() * static_cast<double>(legs);
}

bool TweenNode::IsSelfOrAncestor(const TweenNode* node) const {
    for (const TweenNode* n = this; n; n = n->parent_) {
        if (n == node)
            return true;
    }
    return false;
}

bool TweenNode::IsActive() const {
    const TweenNode* root = this;
    while (root->parent_)
        root = root->parent_;
    return !root->killed_ && !root->finished_;
}

void TweenNode::Kill() {
    if (parent_) {
        Log::Warning("Tween " + std::to_string(id_) + " is part of a sequence; kill the sequence instead");
        return;
    }
    killed_ = true;
}

int64_t TweenNode::LegCount() const {
    if (LegDuration() <= 0)
        return 1;  // nothing to repeat
    if (loops_ < 0)
        return -1;
    return loopType_ == LoopType::Yoyo ? 2 * int64_t{loops_} : loops_;
}

void TweenNode::MoveTo(double time) {
    if (Dead() || finished_)
        return;
    if (!started_) {
        if (time < delay_)
            return;
        started_ = true;
        Startup();
    }
    const double legDuration = LegDuration();
    const int64_t legs = LegCount();
    const bool atEnd = legs > 0 && time >= Span();
    const double elapsed = std::max(0.0, time - delay_);
    // With delay 1, leg duration 2 and three Restart plays, time 5.5 gives elapsed 4.5: leg 2,
    // counted from 0, at 0.5. At time 7 the division would give 3, one past the last leg.
    const int64_t leg = atEnd ? legs - 1 : static_cast<int64_t>(elapsed / legDuration);

    if (leg > leg_) {
        // One long frame can pass several legs; each is shown at its end and reported before the
        // next begins. The last leg is reported by Finish instead.
        while (leg_ < leg) {
            ShowLeg(leg_, legDuration);
            if (!Call(onStepComplete_))
                return;
            ++leg_;
            // The way back of a Yoyo carries on from the end state, so it needs no rewind.
            if (IsForwardLeg(leg_))
                Rewind();
            if (Dead())
                return;
        }
    } else {
        leg_ = leg;
    }
    ShowLeg(leg, atEnd ? legDuration : elapsed - static_cast<double>(leg) * legDuration);
    if (Dead() || !Call(onUpdate_))
        return;

    // Moving back below the end lets a part complete again when its sequence replays it.
    if (!atEnd) {
        reachedEnd_ = false;
    } else if (!reachedEnd_) {
        reachedEnd_ = true;
        Finish();
    }
}

void TweenNode::ShowLeg(int64_t leg, double localTime) {
    const double legDuration = LegDuration();
    double fraction = legDuration > 0 ? std::clamp(localTime / legDuration, 0.0, 1.0) : 1.0;
    if (!IsForwardLeg(leg))
        fraction = 1 - fraction;
    Apply(EvaluateEase(ease_, fraction));
}

bool TweenNode::Call(const std::function<void()>& callback) {
    if (callback) {
        // A copy: the callback may replace itself on the tween.
        std::function<void()> run = callback;
        run();
    }
    return !Dead();
}

void TweenNode::Finish() {
    if (!Call(onStepComplete_))
        return;
    // A part of a sequence may be played again when its sequence loops.
    if (!parent_)
        finished_ = true;
    // A free tween has finished_ set by now, so IsActive is already false inside this callback.
    Call(onComplete_);
}

}  // namespace lumi
