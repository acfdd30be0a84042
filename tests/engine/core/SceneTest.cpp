/*
 * Steps a Scene by hand and checks the exact order in which component callbacks arrive. Recorder
 * components append lines such as "a.Awake" to the log of the running fixture, which they reach
 * through a file-wide pointer. Most expectations compare the whole log, so an extra, lost or
 * reordered callback fails them; the log is cleared wherever earlier lines do not matter.
 * Creating, hiding and destroying objects calls back at once, while Start, updates and OnDestroy
 * wait for Step. The last test needs no scene and checks log capture.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Singleton.h"
#include "engine/core/Time.h"

namespace lumi {
namespace {

// Points at the log of the running SceneTest and is null outside one, so every writer checks it
// first.
std::vector<std::string>* journal = nullptr;

class Recorder : public Component {
public:
    explicit Recorder(std::string tag) : tag_(std::move(tag)) {}
    void Awake() override { Note("Awake"); }
    void OnEnable() override { Note("OnEnable"); }
    void Start() override { Note("Start"); }
    void Update() override { Note("Update"); }
    void LateUpdate() override { Note("LateUpdate"); }
    void OnDisable() override { Note("OnDisable"); }
    void OnDestroy() override { Note("OnDestroy"); }
    void OnApplicationPause(bool paused) override { Note(paused ? "Pause" : "Resume"); }

private:
    void Note(const std::string& what) {
        if (journal)
            journal->push_back(tag_ + "." + what);
    }
    std::string tag_;
};

class LastInLate : public Recorder {
public:
    using Recorder::Recorder;
    // The higher number goes later: at 100 its LateUpdate follows that of a plain Recorder added
    // after it. The other callbacks keep the order of adding.
    int LatePriority() const override { return 100; }
};

// Also notes when its listeners are added and removed; may add a component from AddListeners.
class Listening : public Recorder {
public:
    using Recorder::Recorder;
    // Empty unless a test sets it. AddListeners checks first, since calling an empty std::function
    // throws.
    std::function<void(Listening&)> onAdd;
    void AddListeners() override {
        if (journal)
            journal->push_back(Tag() + ".AddListeners");
        if (onAdd)
            onAdd(*this);
    }
    void RemoveListeners() override {
        if (journal)
            journal->push_back(Tag() + ".RemoveListeners");
    }
    // Gives the object's name, not the constructor's tag, which is private to Recorder. One
    // component therefore logs "hidden.AddListeners" but "h.OnDestroy".
    std::string Tag() const { return GetObject().Name(); }
};

class SceneTest : public ::testing::Test {
protected:
    SceneTest() { journal = &log; }
    // Runs before the members are destroyed, so callbacks made while the scene goes down find a
    // null journal. The scene is declared after the log and so is destroyed before it.
    ~SceneTest() override { journal = nullptr; }
    std::vector<std::string> log;
    Scene scene;
};

TEST_F(SceneTest, CallbacksFollowTheFrameOrder) {
    Object* a = scene.CreateObject("A");
    a->AddComponent<LastInLate>("late");
    a->AddComponent<Recorder>("a");
    scene.Step(1 / 60.f);
    // Awake and OnEnable come as a pair per component while it is added. Step then finishes all
    // Starts before the first Update, and all Updates before the first LateUpdate, where the
    // priority puts "late" last.
    EXPECT_EQ(log, (std::vector<std::string>{"late.Awake", "late.OnEnable", "a.Awake", "a.OnEnable",
                                             "late.Start", "a.Start", "late.Update", "a.Update",
                                             "a.LateUpdate", "late.LateUpdate"}));
    EXPECT_EQ(Time::FrameCount(), 1);
    EXPECT_FLOAT_EQ(Time::DeltaTime(), 1 / 60.f);
}

TEST_F(SceneTest, HiddenObjectIsAwakenedButNotStartedUntilShown) {
    Object* a = scene.CreateObject("A");
    // Hidden before the component is added, so adding it calls Awake but not OnEnable.
    a->SetActive(false);
    a->AddComponent<Recorder>("a");
    scene.Step(0.1f);
    EXPECT_EQ(log, (std::vector<std::string>{"a.Awake"}));
    log.clear();
    a->SetActive(true);
    scene.Step(0.1f);
    // Awake is not repeated when the object is shown, and the Start held back while it was hidden
    // comes before its first Update.
    EXPECT_EQ(log, (std::vector<std::string>{"a.OnEnable", "a.Start", "a.Update", "a.LateUpdate"}));
}

// Listeners are added once for every component, shown or not, when the scene wires what is new
// (what an AddListeners adds too), and first thing in a frame for what was added since; they are
// removed before OnDestroy, only where they were added.
TEST_F(SceneTest, ListenersAreAddedOnceShownOrNotAndRemovedWhenDestroyed) {
    Object* hidden = scene.CreateObject("hidden");
    hidden->SetActive(false);
    hidden->AddComponent<Listening>("h");
    auto* shown = scene.CreateObject("shown")->AddComponent<Listening>("s");
    // Setting this after AddComponent is early enough, because listeners wait for AddNewListeners
    // or the next frame. The child made here is wired by the same call that runs this hook.
    shown->onAdd = [](Listening& self) {
        self.GetObject().CreateChild("made")->AddComponent<Listening>("m");
    };
    // Picks the listener and OnDestroy lines out of the log in their order, so the expectations
    // need not list the other callbacks.
    const auto wiring = [this] {
        std::vector<std::string> lines;
        std::copy_if(log.begin(), log.end(), std::back_inserter(lines), [](const std::string& line) {
            return line.ends_with("Listeners") || line.ends_with("OnDestroy");
        });
        return lines;
    };
    log.clear();

    scene.AddNewListeners();
    EXPECT_EQ(wiring(),
              (std::vector<std::string>{"hidden.AddListeners", "shown.AddListeners", "made.AddListeners"}));
    log.clear();
    // Everything is wired by now, so a second call must not log a line.
    scene.AddNewListeners();
    EXPECT_TRUE(log.empty());

    Object* late = scene.CreateObject("late");
    late->AddComponent<Listening>("l");
    Object* gone = scene.CreateObject("gone");
    gone->AddComponent<Listening>("g");
    // Destroyed before the scene wired it, so it has no listeners to remove when the frame ends.
    Object::Destroy(gone);
    // Drops the lines logged while adding and destroying; otherwise the front of the log would not
    // be the first call of the frame.
    log.clear();
    scene.Step(0.1f);
    EXPECT_EQ(log.front(), "late.AddListeners") << "before anything else of the frame";
    EXPECT_EQ(std::count(log.begin(), log.end(), "late.AddListeners"), 1);
    EXPECT_EQ(std::count(log.begin(), log.end(), "gone.RemoveListeners"), 0) << "never added";

    log.clear();
    Object::Destroy(hidden);
    scene.Step(0.1f);
    // The object was hidden all along, yet its listeners were added and so must be removed. No
    // AddListeners line appears, so the frame did not wire the surviving objects again.
    EXPECT_EQ(wiring(), (std::vector<std::string>{"hidden.RemoveListeners", "h.OnDestroy"}));
}

TEST_F(SceneTest, DestroyReadsAsNoneAtOnceAndCallsBackAtEndOfFrame) {
    Object* parent = scene.CreateObject("P");
    Object* child = parent->CreateChild("C");
    auto* recorder = child->AddComponent<Recorder>("c");
    Ref<Object> parentRef(parent);
    Ref<Recorder> childRef(recorder);
    // Gets Awake, Start and the first updates out of the way, so that the cleared log holds just
    // what Destroy causes.
    scene.Step(0.1f);
    log.clear();
    Object::Destroy(parent);
    // Destroying the parent empties references to its child's component too, before any frame
    // runs.
    EXPECT_FALSE(parentRef);
    EXPECT_FALSE(childRef);
    // OnDisable runs inside Destroy; OnDestroy waits for the Step below.
    EXPECT_EQ(log, (std::vector<std::string>{"c.OnDisable"}));
    scene.Step(0.1f);
    EXPECT_EQ(log, (std::vector<std::string>{"c.OnDisable", "c.OnDestroy"}));
    EXPECT_EQ(scene.RootCount(), 0);
}

// Code still holding a destroyed object in its frame may add to it; what it adds goes with it.
TEST_F(SceneTest, WhatIsAddedToADestroyedObjectIsDestroyedWithIt) {
    Object* parent = scene.CreateObject("P");
    Object* moved = scene.CreateObject("Moved");
    moved->AddComponent<Recorder>("moved");
    Object::Destroy(parent);
    // The raw pointer still works because the object is not freed until the frame ends.
    Object* late = parent->CreateChild("Late");
    Ref<Recorder> onLate(late->AddComponent<Recorder>("late"));
    Ref<Recorder> onParent(parent->AddComponent<Recorder>("onParent"));
    // This one was alive and enabled, so moving it under a destroyed parent also calls its
    // OnDisable.
    moved->SetParent(parent);
    EXPECT_TRUE(late->IsDestroyed());
    EXPECT_TRUE(moved->IsDestroyed());
    EXPECT_FALSE(onLate);
    EXPECT_FALSE(onParent);
    scene.Step(0.1f);
    // What is added after Destroy gets Awake but no OnEnable, and so no OnDisable either.
    // OnDestroy takes the parent's own component first, then the children in the order they came
    // under it: "late", then "moved".
    EXPECT_EQ(log, (std::vector<std::string>{"moved.Awake", "moved.OnEnable", "late.Awake", "onParent.Awake",
                                             "moved.OnDisable", "onParent.OnDestroy", "late.OnDestroy",
                                             "moved.OnDestroy"}));
    EXPECT_EQ(scene.RootCount(), 0);
    log.clear();
    scene.Step(0.1f);  // nothing of them is left to call
    EXPECT_TRUE(log.empty());
}

// Runs code of the test on its object when it is enabled and when it is destroyed.
class Hook : public Recorder {
public:
    // Both functions are called without a check, so neither may be empty.
    Hook(std::function<void(Object&)> onEnable, std::function<void(Object&)> onDestroy)
        : Recorder("hook"), onEnable_(std::move(onEnable)), onDestroy_(std::move(onDestroy)) {}
    void OnEnable() override {
        // Logs before running the test's code, so the hook's own line precedes those of whatever
        // that code adds.
        Recorder::OnEnable();
        onEnable_(GetObject());
    }
    void OnDestroy() override {
        Recorder::OnDestroy();
        onDestroy_(GetObject());
    }

private:
    std::function<void(Object&)> onEnable_;
    std::function<void(Object&)> onDestroy_;
};

TEST_F(SceneTest, CallbacksMayAddToTheObjectWhoseComponentsAreBeingWalked) {
    Object* a = scene.CreateObject("A");
    a->SetActive(false);
    // Both lambdas add to the list of components the scene is walking at that moment, so the walk
    // must survive the list growing.
    a->AddComponent<Hook>([](Object& o) { o.AddComponent<Recorder>("added"); },
                          [](Object& o) { o.AddComponent<Recorder>("late"); });
    a->AddComponent<Recorder>("other");
    a->SetActive(true);  // the hook's OnEnable adds a component while they are enabled
    Object::Destroy(a);
    scene.Step(0.1f);  // its OnDestroy adds one while they are called back
    // "added" is enabled as soon as it is added, ahead of "other", and is not enabled again when
    // the walk gets to it. "late" joins a destroyed object, so it gets Awake and, at the end of
    // the same walk, OnDestroy.
    EXPECT_EQ(log,
              (std::vector<std::string>{"hook.Awake", "other.Awake", "hook.OnEnable", "added.Awake",
                                        "added.OnEnable", "other.OnEnable", "hook.OnDisable",
                                        "other.OnDisable", "added.OnDisable", "hook.OnDestroy", "late.Awake",
                                        "other.OnDestroy", "added.OnDestroy", "late.OnDestroy"}));
    EXPECT_EQ(scene.RootCount(), 0);
}

TEST_F(SceneTest, LookupsFindComponentsInParentsAndHiddenChildren) {
    Object* root = scene.CreateObject("Root");
    auto* top = root->AddComponent<Recorder>("top");
    Object* hidden = root->CreateChild("Hidden");
    hidden->SetActive(false);
    auto* deep = hidden->CreateChild("Deep")->AddComponent<LastInLate>("deep");
    // The search starts at the object itself, so it answers "deep" and not "top" further up.
    EXPECT_EQ(hidden->Find("Deep")->GetComponentInParent<Recorder>(), deep);
    EXPECT_EQ(hidden->GetComponentInParent<LastInLate>(), nullptr);
    // Hidden children are skipped unless the argument is true, as in the next line.
    EXPECT_EQ(root->GetComponentInChildren<LastInLate>(), nullptr);
    EXPECT_EQ(root->GetComponentInChildren<LastInLate>(true), deep);
    EXPECT_EQ(scene.FindFirst<Recorder>(), top);
    // FindByPath starts below the root, so "Root" is left out here, while Path includes it.
    EXPECT_EQ(scene.FindByPath("Hidden/Deep"), deep->GetObject().Parent()->Find("Deep"));
    EXPECT_EQ(root->Find("Hidden/Deep")->Path(), "Root/Hidden/Deep");
}

class Manager : public Singleton<Manager> {
protected:
    // Awake runs inside AddComponent, so the claim is settled without a Step.
    void Awake() override { ClaimInstance(); }
};

TEST_F(SceneTest, SecondSingletonDestroysItself) {
    auto* first = scene.CreateObject("M1")->AddComponent<Manager>();
    Object* second = scene.CreateObject("M2");
    second->AddComponent<Manager>();
    EXPECT_EQ(Manager::Instance(), first);
    // The loser takes its whole object with it, not just the component.
    EXPECT_TRUE(second->IsDestroyed());
}

TEST_F(SceneTest, PauseReachesLiveComponentsOnly) {
    scene.CreateObject("A")->AddComponent<Recorder>("a");
    Object* b = scene.CreateObject("B");
    b->AddComponent<Recorder>("b");
    b->SetActive(false);
    log.clear();
    scene.SendApplicationPause(true);
    EXPECT_EQ(log, (std::vector<std::string>{"a.Pause"}));
}

TEST(LogTest, CaptureSeesLevelsAndText) {
    LogCapture capture;
    Log::Info("hello");
    Log::Error("broken thing");
    EXPECT_TRUE(capture.Contains(LogLevel::Error, "broken"));
    // Contains looks for a part of the text at the given level, so "broken" logged as an error is
    // not found among the infos.
    EXPECT_FALSE(capture.Contains(LogLevel::Info, "broken"));
    EXPECT_EQ(capture.Count(LogLevel::Info), 1);
}

}  // namespace
}  // namespace lumi
