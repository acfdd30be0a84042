#pragma once

#include <cstdint>
#include <functional>

#include "engine/core/Ref.h"
#include "engine/tween/Ease.h"
#include "engine/tween/LoopType.h"

namespace lumi {

class Object;

// One tween or sequence: its timing, loops, ease, callbacks and the object it is tied to.
// Kinds of tween say what a point of one leg looks like; the clock lives here. A leg is one
// play (Restart) or one way of a round trip (Yoyo).
class TweenNode {
public:
    TweenNode() = default;
    virtual ~TweenNode() = default;
    TweenNode(const TweenNode&) = delete;
    TweenNode& operator=(const TweenNode&) = delete;

    int Id() const { return id_; }
    void SetId(int id) { id_ = id; }

    void SetEase(Ease ease) { ease_ = ease; }
    // Counts only until the tween has started.
    void SetDelay(float seconds);
    // A count of -1 (any negative) loops without end; 0 plays once.
    void SetLoops(int count, LoopType type);
    void SetTarget(Object* target);
    void OnComplete(std::function<void()> callback) { onComplete_ = std::move(callback); }
    void OnUpdate(std::function<void()> callback) { onUpdate_ = std::move(callback); }
    void OnStepComplete(std::function<void()> callback) { onStepComplete_ = std::move(callback); }

    bool Started() const { return started_; }
    bool LoopsForever() const { return loops_ < 0; }
    // Time from placing the tween to its end, delay included (infinite when it loops forever).
    double Span() const;

    // A part of a sequence moves only with its sequence and is stopped only with it.
    bool Nested() const { return parent_ != nullptr; }
    void SetParent(TweenNode* parent) { parent_ = parent; }
    bool IsSelfOrAncestor(const TweenNode* node) const;

    // Neither killed nor finished (for a part: its outermost sequence neither).
    bool IsActive() const;
    // Stops for good, without completion. A part of a sequence is left alone, with a warning.
    void Kill();
    // Killed, or part of a sequence that was.
    bool Dead() const { return killed_ || (parent_ && parent_->Dead()); }

    // Tied to the object (a sequence: it or any of its parts).
    virtual bool IsTiedTo(const Object& object) const { return targetKey_ == &object; }
    // Tied to an object that has been destroyed (a sequence: it or any of its parts).
    virtual bool LostTarget() const { return targetKey_ && !target_; }
    // This tween's id and those of its parts.
    virtual void VisitIds(const std::function<void(int)>& visit) const { visit(id_); }

    // One frame of game time for a tween that is not part of a sequence.
    void Advance(double deltaSeconds) { MoveTo(clock_ += deltaSeconds); }
    // Shows the tween `time` seconds after it was placed, delay included. Moving forward finishes
    // each leg passed on the way and runs the callbacks; moving back (inside a sequence) only redraws.
    void MoveTo(double time);

    // Forced to play once when it is placed in a sequence, which must have an end.
    void PlayOnce() {
        loops_ = 1;
        loopType_ = LoopType::Restart;
    }

protected:
    virtual double LegDuration() const = 0;
    // Called once, when the delay is over: reads the start values.
    virtual void Startup() {}
    // Shows the point of a leg reached at this eased fraction.
    virtual void Apply(double eased) = 0;
    // Gets ready to play a leg again from its beginning.
    virtual void Rewind() {}

private:
    int64_t LegCount() const;
    bool IsForwardLeg(int64_t leg) const { return loopType_ == LoopType::Restart || leg % 2 == 0; }
    void ShowLeg(int64_t leg, double localTime);
    // Runs a callback; false when the tween died in it.
    bool Call(const std::function<void()>& callback);
    void Finish();

    int id_ = -1;
    Ease ease_ = Ease::Linear;
    double delay_ = 0;
    int loops_ = 1;
    LoopType loopType_ = LoopType::Restart;
    Ref<Object> target_;
    const Object* targetKey_ = nullptr;  // identity, still known after the object is destroyed
    std::function<void()> onComplete_;
    std::function<void()> onUpdate_;
    std::function<void()> onStepComplete_;
    TweenNode* parent_ = nullptr;

    double clock_ = 0;
    int64_t leg_ = 0;
    bool started_ = false;
    bool reachedEnd_ = false;
    bool finished_ = false;
    bool killed_ = false;
};

}  // namespace lumi
