#pragma once

#include <algorithm>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <typeinfo>
#include <utility>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/TypeName.h"

namespace lumi {

// A list of callbacks with owners, called in the order they were added. Used on its own as a
// plain event of an owner (a manager's OnSomething that its view listens to) and inside every
// Signal of the hub.
//
// The owner is only a key: Remove(owner) drops every callback added under it. An owner that is
// a scene object or component is also watched: once it is destroyed its callbacks are skipped
// and pruned, even if nobody removed them.
//
// Invoke works on a snapshot: a callback added while invoking is not called by that invocation;
// one removed while invoking is not called after its removal. Invoking again from inside a
// callback is allowed and runs to its end first.
template <class... Args>
class Event {
public:
    using Handler = std::function<void(Args...)>;

    Event() = default;
    Event(const Event&) = delete;
    Event& operator=(const Event&) = delete;

    void Add(const void* owner, Handler handler) { Append(owner, nullptr, nullptr, std::move(handler)); }
    void Add(const Lifetime* owner, Handler handler) {
        Append(owner, owner ? owner->Token() : nullptr, owner ? &typeid(*owner) : nullptr,
               std::move(handler));
    }

    void Remove(const void* owner) {
        for (auto& listener : listeners_) {
            if (listener->owner == owner)
                listener->removed = true;
        }
        PruneWhenIdle();
    }
    // Same key as Add(const Lifetime*), whatever base class the owner's pointer converts from.
    void Remove(const Lifetime* owner) { Remove(static_cast<const void*>(owner)); }

    void Clear() {
        for (auto& listener : listeners_)
            listener->removed = true;
        PruneWhenIdle();
    }

    void Invoke(const Args&... args) {
        InvokeScope scope(*this);
        const size_t snapshot = listeners_.size();
        for (size_t i = 0; i < snapshot; ++i) {
            // Entries live on the heap: the callback stays put while others are added.
            Listener& listener = *listeners_[i];
            if (!listener.Live())
                continue;
            listener.handler(args...);
        }
    }

    // Callbacks still to be called: not removed and with a living owner.
    int Count() const {
        return static_cast<int>(std::count_if(listeners_.begin(), listeners_.end(),
                                              [](const auto& listener) { return listener->Live(); }));
    }
    // The same by the class of their owner (a scene object or component; "" for any other).
    std::map<std::string, int> CountByOwnerKind() const {
        std::map<std::string, int> kinds;
        for (const auto& listener : listeners_) {
            if (listener->Live())
                ++kinds[listener->ownerType ? TypeName(*listener->ownerType) : std::string()];
        }
        return kinds;
    }

private:
    struct Listener {
        const void* owner;
        std::shared_ptr<LifeToken> token;  // set for scene objects and components
        const std::type_info* ownerType;   // the same
        Handler handler;
        bool removed = false;

        bool Live() const { return !removed && (!token || token->alive); }
    };

    // Counts nested invocations; entries are only erased when none is running, so a callback
    // that removes itself is not destroyed while it runs.
    struct InvokeScope {
        explicit InvokeScope(Event& event) : event(event) { ++event.depth_; }
        ~InvokeScope() {
            --event.depth_;
            event.PruneWhenIdle();
        }
        Event& event;
    };

    void Append(const void* owner, std::shared_ptr<LifeToken> token, const std::type_info* ownerType,
                Handler handler) {
        PruneWhenIdle();
        listeners_.push_back(
            std::make_unique<Listener>(Listener{owner, std::move(token), ownerType, std::move(handler)}));
    }

    void PruneWhenIdle() {
        if (depth_ > 0)
            return;
        std::erase_if(listeners_, [](const auto& listener) { return !listener->Live(); });
    }

    std::vector<std::unique_ptr<Listener>> listeners_;
    int depth_ = 0;
};

}  // namespace lumi
