/*
 * Owns the tweens in play and moves each free one by the frame's game time. Kills only set a flag
 * on the tween; the list shrinks in Prune, once the frame's loop is over, so indices stay valid
 * while callbacks run. The id map holds weak references and never keeps a tween alive.
 */
#include "engine/tween/TweenRunner.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/tween/TweenNode.h"

namespace lumi {

TweenRunner::TweenRunner(Scene& /*scene*/) {}

void TweenRunner::Add(const std::shared_ptr<TweenNode>& tween) {
    const int id = nextId_++;
    tween->SetId(id);
    playing_.push_back(tween);
    byId_[id] = tween;
}

void TweenRunner::Kill(int id) {
    if (std::shared_ptr<TweenNode> tween = Find(id))
        tween->Kill();
}

void TweenRunner::KillAll(const Object& target) {
    for (const auto& tween : playing_) {
        if (!tween->Nested() && tween->IsTiedTo(target))
            tween->Kill();
    }
}

bool TweenRunner::IsActive(int id) const {
    std::shared_ptr<TweenNode> tween = Find(id);
    return tween && tween->IsActive();
}

void TweenRunner::OnPhase(FramePhase phase) {
    if (phase != FramePhase::Tweens)
        return;
    const double delta = Time::DeltaTime();
    // Tweens made during this loop are appended and wait for the next frame.
    const size_t count = playing_.size();
    for (size_t i = 0; i < count; ++i) {
        // A copy: callbacks may add tweens and move the list.
        const std::shared_ptr<TweenNode> tween = playing_[i];
        if (tween->Nested() || !tween->IsActive())
            continue;
        // Checked before advancing, so that no setter or callback runs for an object already gone.
        if (tween->LostTarget()) {
            tween->Kill();
            continue;
        }
        tween->Advance(delta);
    }
    Prune();
}

void TweenRunner::OnObjectDestroyed(Object& object) {
    KillAll(object);
}

std::shared_ptr<TweenNode> TweenRunner::Find(int id) const {
    auto it = byId_.find(id);
    return it == byId_.end() ? nullptr : it->second.lock();
}

void TweenRunner::Prune() {
    std::erase_if(playing_, [&](const std::shared_ptr<TweenNode>& tween) {
        // The ids of parts stay in the map, so they can still be looked up; they go when the
        // outermost sequence is pruned and VisitIds walks its parts.
        if (tween->Nested())
            return true;  // its sequence plays it now
        if (tween->IsActive())
            return false;
        tween->VisitIds([&](int id) { byId_.erase(id); });
        return true;
    });
}

}  // namespace lumi
