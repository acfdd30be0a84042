/*
 * Ties named timers of the time service to the effect that started them. A shared map holds a weak
 * reference to the last starter's token for each name; Start claims the name, and every later
 * operation first checks that the claim still stands.
 */
#include "game/effects/EffectTimer.h"

#include <unordered_map>
#include <utility>

#include "game/board/time/TimeManager.h"

namespace {

// The effect that registered each name last.
std::unordered_map<std::string, std::weak_ptr<int>>& Owners() {
    static std::unordered_map<std::string, std::weak_ptr<int>> owners;
    return owners;
}

}  // namespace

void EffectTimer::SetId(std::string id) {
    if (id == id_)
        return;
    // Must run before the name changes, because Stop looks up the old id_.
    Stop();
    id_ = std::move(id);
}

bool EffectTimer::Owns() const {
    auto it = Owners().find(id_);
    // A dead owner's weak pointer locks to null, which never equals token_, as that is set for the
    // effect's whole life.
    return it != Owners().end() && it->second.lock() == token_;
}

void EffectTimer::Start(float seconds, std::function<void()> onComplete, float initialRemaining) {
    TimeManager* time = TimeManager::Instance();
    if (!time || id_.empty())
        return;
    Owners()[id_] = token_;
    // Held weakly, so a pending timer does not keep the token alive and the completion can tell
    // that its effect has gone.
    std::weak_ptr<int> owner = token_;
    const std::string id = id_;
    time->RegisterTimer(
        id, seconds,
        [owner, id, onComplete = std::move(onComplete)] {
            const std::shared_ptr<int> alive = owner.lock();
            auto it = Owners().find(id);
            if (!alive || it == Owners().end() || it->second.lock() != alive)
                return;
            // The claim is released before the callback runs, so the callback may Start the same
            // name again without losing its new claim.
            Owners().erase(it);
            if (onComplete)
                onComplete();
        },
        false, initialRemaining);
}

void EffectTimer::Stop() {
    if (!Owns())
        return;
    Owners().erase(id_);
    if (TimeManager* time = TimeManager::Instance())
        time->StopTimer(id_);
}

bool EffectTimer::IsRunning() const {
    TimeManager* time = TimeManager::Instance();
    return time && Owns() && time->HasTimer(id_);
}

float EffectTimer::Remaining() const {
    return IsRunning() ? TimeManager::Instance()->GetRemainingTime(id_) : 0;
}

void EffectTimer::Pause() {
    if (IsRunning())
        TimeManager::Instance()->PauseTimer(id_);
}

void EffectTimer::Resume() {
    if (IsRunning())
        TimeManager::Instance()->ResumeTimer(id_);
}

void EffectTimer::Complete() {
    if (IsRunning())
        TimeManager::Instance()->CompleteTimer(id_);
}
