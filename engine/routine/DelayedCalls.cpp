/*
 * Delayed functions sit in a map ordered by deadline and then id, so running what is due means
 * walking from the front until a deadline still lies ahead. The static functions find the current
 * scene's instance and pass on to its members. The DelayedCalls phase drives RunDue, while the
 * destruction of an object removes the calls tied to it.
 */
#include "engine/routine/DelayedCalls.h"

#include <algorithm>
#include <limits>

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/routine/Deadline.h"
#include "engine/routine/ExceptionText.h"

namespace lumi {

DelayedCalls::DelayedCalls(Scene&) {}

int DelayedCalls::After(float seconds, std::function<void()> fn, Object* tiedTo) {
    Scene* scene = Scene::Current();
    if (!scene) {
        Log::Error("Delayed call dropped: there is no scene");
        return -1;
    }
    return scene->System<DelayedCalls>().Add(seconds, std::move(fn), tiedTo);
}

void DelayedCalls::Cancel(int id) {
    if (Scene* scene = Scene::Current())
        scene->System<DelayedCalls>().Remove(id);
}

void DelayedCalls::CancelAll(Object* tiedTo) {
    if (Scene* scene = Scene::Current())
        scene->System<DelayedCalls>().RemoveTiedTo(tiedTo);
}

int DelayedCalls::Add(float seconds, std::function<void()> fn, Object* tiedTo) {
    if (!fn) {
        Log::Warning("Delayed call dropped: it has no function");
        return -1;
    }
    if (tiedTo && tiedTo->IsDestroyed())
        return -1;
    const int id = nextId_++;
    calls_.emplace(Key{DeadlineAfter(seconds), id}, Call{std::move(fn), tiedTo});
    return id;
}

void DelayedCalls::Remove(int id) {
    std::erase_if(calls_, [&](const auto& entry) { return entry.first.second == id; });
}

void DelayedCalls::RemoveTiedTo(const Object* tiedTo) {
    // Null marks an untied call, so matching on it would drop every untied call.
    if (!tiedTo)
        return;
    std::erase_if(calls_, [&](const auto& entry) { return entry.second.tiedTo == tiedTo; });
}

bool DelayedCalls::IsPending(int id) const {
    return std::any_of(calls_.begin(), calls_.end(),
                       [&](const auto& entry) { return entry.first.second == id; });
}

void DelayedCalls::OnPhase(FramePhase phase) {
    if (phase == FramePhase::DelayedCalls)
        RunDue();
}

void DelayedCalls::OnObjectDestroyed(Object& object) {
    RemoveTiedTo(&object);
}

void DelayedCalls::RunDue() {
    // A call may make and cancel calls, so each turn looks up the next one afresh; calls made
    // from here on are left for the next frame.
    const int firstNew = nextId_;
    Key last{std::numeric_limits<double>::lowest(), 0};
    for (auto it = calls_.begin(); it != calls_.end() && DeadlineReached(it->first.first);
         it = calls_.upper_bound(last)) {
        last = it->first;
        // With nextId_ at 8 as the pass begins, a zero-delay call made by call 5 gets id 8 and is
        // already due, but 8 >= 8 leaves it in the map.
        if (last.second >= firstNew)
            continue;
        // Taken out of the map before it runs, so a cancel from inside fn cannot destroy the
        // function being executed, and its id no longer counts as pending.
        std::function<void()> fn = std::move(it->second.fn);
        calls_.erase(it);
        try {
            fn();
        } catch (...) {
            Log::Error("Delayed call ended by an exception: " + ExceptionText(std::current_exception()));
        }
    }
}

}  // namespace lumi
