#pragma once

#include <map>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <utility>

#include "engine/signal/Event.h"

namespace lumi {

// Base of every signal class; lets the hub reach all of them at once.
class SignalBase {
public:
    SignalBase(const SignalBase&) = delete;
    SignalBase& operator=(const SignalBase&) = delete;

    // The signal class's name ("GameSignals::OrderCompletedSignal").
    const std::string& Name() const { return name_; }
    // Its listeners by the class of their owner (see Event::CountByOwnerKind).
    virtual std::map<std::string, int> CountByOwnerKind() const = 0;

protected:
    SignalBase();
    virtual ~SignalBase();

private:
    friend class Signals;
    virtual void RemoveAllListeners() = 0;

    std::string name_;
};

// A typed signal of the hub, declared as its own class:
//   struct ItemMergedSignal : lumi::Signal<const ItemData*, GridPos> {};
// and reached through Signals::Get<ItemMergedSignal>(). Dispatch is synchronous and follows
// the rules of Event: listeners in the order they were added, on a snapshot, nesting allowed.
template <class... Args>
class Signal : public SignalBase {
    static_assert(sizeof...(Args) <= 3, "a signal carries at most three payload values");

public:
    using Handler = typename Event<Args...>::Handler;

    // The owner is the key RemoveListener takes; a scene object or component as owner is also
    // watched, so its listeners stop when it is destroyed.
    template <class Owner>
    void AddListener(const Owner* owner, Handler handler) {
        listeners_.Add(owner, std::move(handler));
    }
    // Removes every listener this owner added to this signal.
    template <class Owner>
    void RemoveListener(const Owner* owner) {
        listeners_.Remove(owner);
    }

    void Dispatch(const Args&... args) { listeners_.Invoke(args...); }
    int ListenerCount() const { return listeners_.Count(); }
    std::map<std::string, int> CountByOwnerKind() const override { return listeners_.CountByOwnerKind(); }

private:
    void RemoveAllListeners() override { listeners_.Clear(); }

    Event<Args...> listeners_;
};

// The hub: one process-wide instance of every signal class, made on first use.
class Signals {
public:
    template <class T>
    static T& Get() {
        static_assert(std::is_base_of_v<SignalBase, T>, "Signals::Get takes a signal class");
        static T instance;
        static const bool named = (static_cast<SignalBase&>(instance).name_ = TypeName(typeid(T)), true);
        (void)named;
        return instance;
    }

    // Drops every listener of every signal (tests call it between cases).
    static void ClearAll();
    // Every signal used so far, by name, with its listeners by the class of their owner.
    static std::map<std::string, std::map<std::string, int>> ListenersByKind();
};

}  // namespace lumi
