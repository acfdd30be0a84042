/*
 * Checks that Signals hands out one shared instance per signal class and that a dispatch works on
 * a snapshot of its listeners: additions wait for the next dispatch, while removals and dead
 * owners count at once. Most cases go through the fixture, whose Listen registers a lambda that
 * writes into calls, so one vector comparison shows who ran, in what order and with which payload.
 * The signals outlive each test, so the fixture has to empty them. The last case puts the same
 * rules to an Event held as a plain member.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Scene.h"
#include "engine/signal/Event.h"
#include "engine/signal/Signal.h"

namespace lumi {
namespace {

struct CountSignal : Signal<int> {};
struct NamedSignal : Signal<std::string, int, bool> {};
struct PingSignal : Signal<> {};

class SignalTest : public ::testing::Test {
protected:
    // The listeners capture the fixture and locals of the test body. Left registered, they would
    // be called by a later test's dispatch after those objects are gone.
    ~SignalTest() override { Signals::ClearAll(); }

    // A listener under its own owner key that notes "tag:value".
    void Listen(const void* owner, const std::string& tag) {
        Signals::Get<CountSignal>().AddListener(owner, [this, tag](int n) { Note(tag, n); });
    }
    void Note(const std::string& tag, int n) { calls.push_back(tag + ":" + std::to_string(n)); }
    void Dispatch(int n) { Signals::Get<CountSignal>().Dispatch(n); }

    std::vector<std::string> calls;
    // Only the addresses serve as keys, so the values don't matter.
    int a = 0, b = 0, c = 0;  // owner keys
};

TEST_F(SignalTest, OneInstancePerClassCallsListenersInOrderWithThePayload) {
    EXPECT_EQ(&Signals::Get<CountSignal>(), &Signals::Get<CountSignal>());
    std::string got;
    Signals::Get<NamedSignal>().AddListener(
        &a, [&](const std::string& s, int n, bool f) { got = s + std::to_string(n) + (f ? "y" : "n"); });
    Listen(&b, "b");
    Listen(&a, "a");
    Dispatch(7);
    Signals::Get<NamedSignal>().Dispatch("x", 3, true);
    // Registration order decides, not the order of the keys: b was added first, so "b:7" comes
    // before "a:7".
    EXPECT_EQ(calls, (std::vector<std::string>{"b:7", "a:7"}));
    EXPECT_EQ(got, "x3y");
}

TEST_F(SignalTest, DispatchWithoutListenersDoesNothing) {
    Signals::Get<PingSignal>().Dispatch();
    EXPECT_EQ(Signals::Get<PingSignal>().ListenerCount(), 0);
}

TEST_F(SignalTest, ListenerAddedDuringDispatchIsCalledFromTheNextOne) {
    Signals::Get<CountSignal>().AddListener(&a, [&](int n) {
        Note("a", n);
        // Without this guard the second dispatch would register b once more.
        if (n == 1)
            Listen(&b, "b");
    });
    Dispatch(1);
    Dispatch(2);
    EXPECT_EQ(calls, (std::vector<std::string>{"a:1", "a:2", "b:2"}));
}

TEST_F(SignalTest, ListenerRemovedDuringDispatchIsNotCalledAfterwards) {
    auto& signal = Signals::Get<CountSignal>();
    signal.AddListener(&a, [&](int n) {
        Note("a", n);
        // The next line still reads the captured reference, so the running closure must survive
        // its own removal.
        signal.RemoveListener(&a);  // itself, while it runs
        signal.RemoveListener(&c);
    });
    Listen(&b, "b");
    Listen(&c, "c");
    Dispatch(1);
    Dispatch(2);
    // c was in the snapshot of the first dispatch but was removed before its turn, so there is no
    // "c:1".
    EXPECT_EQ(calls, (std::vector<std::string>{"a:1", "b:1", "b:2"}));
    EXPECT_EQ(signal.ListenerCount(), 1);
}

TEST_F(SignalTest, NestedDispatchRunsToItsEndOnItsOwnSnapshot) {
    Signals::Get<CountSignal>().AddListener(&a, [&](int n) {
        Note("a", n);
        // Ends the recursion: the inner dispatch passes 1 and returns here.
        if (n != 0)
            return;
        Listen(&c, "c");  // after the outer snapshot, before the inner one
        Dispatch(1);
    });
    Listen(&b, "b");
    Dispatch(0);
    // The outer snapshot is {a, b} and the inner one {a, b, c}. After "a:0" the inner dispatch
    // runs whole, then the outer one resumes with b and never reaches c.
    EXPECT_EQ(calls, (std::vector<std::string>{"a:0", "a:1", "b:1", "c:1", "b:0"}));
}

// A component whose Lifetime base is not at the start of the object, so its pointer changes
// value on the way to that base.
struct Extra {
    virtual ~Extra() = default;
    int padding = 0;
};
class Receiver : public Extra, public Component {};

TEST_F(SignalTest, RemoveListenerDropsEveryListenerOfThatOwnerOnly) {
    Scene scene;
    auto* receiver = scene.CreateObject("Receiver")->AddComponent<Receiver>();
    // Guards the premise: with equal addresses the removal below would pass without testing the
    // pointer conversion.
    ASSERT_NE(static_cast<const void*>(receiver), static_cast<const void*>(static_cast<Lifetime*>(receiver)));
    Listen(&a, "a1");
    Signals::Get<CountSignal>().AddListener(receiver, [&](int n) { Note("r", n); });
    Listen(&b, "b");
    Listen(&a, "a2");
    // One call drops both "a1" and "a2", although b was registered between them.
    Signals::Get<CountSignal>().RemoveListener(&a);
    Signals::Get<CountSignal>().RemoveListener(receiver);
    Dispatch(5);
    EXPECT_EQ(calls, (std::vector<std::string>{"b:5"}));
}

TEST_F(SignalTest, ListenerOfADestroyedOwnerIsSkippedAndPruned) {
    Scene scene;
    Object* object = scene.CreateObject("Listener");
    auto* component = object->AddComponent<Receiver>();
    auto plain = std::make_unique<Receiver>();  // never attached: dies with its memory
    Signals::Get<CountSignal>().AddListener(component, [&](int n) { Note("component", n); });
    Signals::Get<CountSignal>().AddListener(plain.get(), [&](int n) { Note("plain", n); });
    Listen(&a, "a");
    Object::Destroy(object);  // dead at once, freed at the end of the frame
    plain.reset();
    Dispatch(1);
    EXPECT_EQ(calls, (std::vector<std::string>{"a:1"}));
    // The dead entries are gone from the list, not just passed over.
    EXPECT_EQ(Signals::Get<CountSignal>().ListenerCount(), 1);
}

TEST_F(SignalTest, ClearAllEmptiesEverySignal) {
    Listen(&a, "a");
    Signals::Get<PingSignal>().AddListener(&a, [&] { Note("ping", 0); });
    Signals::ClearAll();
    Dispatch(1);
    Signals::Get<PingSignal>().Dispatch();
    EXPECT_TRUE(calls.empty());
}

// The plain callback event of an owner, as a manager offers it to its view.
struct RoomManager {
    Event<int> OnRoomUnlocked;
};

TEST(EventTest, MemberEventFollowsTheSignalRules) {
    RoomManager manager;
    std::vector<int> seen;
    int view = 0, other = 0;
    manager.OnRoomUnlocked.Add(&view, [&](int room) {
        seen.push_back(room);
        manager.OnRoomUnlocked.Add(&other, [&](int later) { seen.push_back(100 + later); });
    });
    // Records 1 and adds the second listener, which has to wait. After the removal, Invoke(2)
    // reaches only that one and records 100 + 2.
    manager.OnRoomUnlocked.Invoke(1);
    manager.OnRoomUnlocked.Remove(&view);
    manager.OnRoomUnlocked.Invoke(2);
    EXPECT_EQ(seen, (std::vector<int>{1, 102}));
}

}  // namespace
}  // namespace lumi
