/*
 * Runs the frame loop and keeps the lists through which it reaches components. Objects own their
 * components; the scene holds raw pointers to them in creation order, in late-update order and in
 * a queue for listener wiring. Step advances Time, then wires, starts, updates and late-updates
 * components, with the systems' phases in between, and frees destroyed objects last. Until that
 * flush a destroyed object stays in memory, so pointers gathered during the frame can still be
 * asked whether they are alive.
 */
#include "engine/core/Scene.h"

#include <algorithm>

#include "engine/core/Time.h"

namespace lumi {

// Scenes stack: the new one becomes current and remembers the one before. The Time counters are
// shared by all scenes and restart at zero.
Scene::Scene() : previous_(current_) {
    current_ = this;
    Time::now_ = 0;
    Time::delta_ = 0;
    Time::frames_ = 0;
}

Scene::~Scene() {
    for (auto& root : roots_)
        Object::Destroy(root.get());
    // OnDestroy callbacks run here, before the systems go, so they can still use both the systems
    // and the tree.
    FlushDestroyed();
    systems_.clear();
    if (current_ == this)
        current_ = previous_;
}

Object* Scene::CreateObject(std::string name, Object* parent) {
    auto object = std::make_unique<Object>(std::move(name), *this);
    Object* raw = object.get();
    raw->parent_ = parent;
    (parent ? parent->children_ : roots_).push_back(std::move(object));
    // Under a destroyed object it goes with that object.
    if (parent && parent->IsDestroyed())
        raw->MarkDestroyedRecursive();
    return raw;
}

namespace {

Object* FindUnder(Object* object, std::string_view first, std::string_view rest) {
    if (object->IsDestroyed())
        return nullptr;
    // A match whose rest leads nowhere does not end the search: for "Panel/Button", a Panel
    // without a Button is passed over, and its descendants and later objects are tried.
    if (object->Name() == first) {
        Object* found = rest.empty() ? object : object->Find(rest);
        if (found)
            return found;
    }
    for (int i = 0; i < object->ChildCount(); ++i) {
        if (Object* found = FindUnder(object->Child(i), first, rest))
            return found;
    }
    return nullptr;
}

}  // namespace

Object* Scene::FindByPath(std::string_view path) const {
    size_t slash = path.find('/');
    std::string_view first = path.substr(0, slash);
    std::string_view rest = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
    for (const auto& root : roots_) {
        if (Object* found = FindUnder(root.get(), first, rest))
            return found;
    }
    return nullptr;
}

void Scene::Register(Component& component) {
    components_.push_back(&component);
    newListeners_.push_back(&component);
    // Asked once, before Awake, and kept, since the binary search needs keys that do not change.
    // Equal priorities stay in creation order: adding 0 to [0, 0, 10] inserts at index 2.
    component.latePriority_ = component.LatePriority();
    auto after =
        std::upper_bound(lateOrder_.begin(), lateOrder_.end(), component.latePriority_,
                         [](int priority, const Component* c) { return priority < c->latePriority_; });
    lateOrder_.insert(after, &component);
}

// Index loops here and below: a system may be made while others are being told.
void Scene::NotifyDestroyed(Object& object) {
    for (size_t i = 0; i < systems_.size(); ++i)
        systems_[i].second->OnObjectDestroyed(object);
}

void Scene::NotifyStopped(Component& component) {
    for (size_t i = 0; i < systems_.size(); ++i)
        systems_[i].second->OnComponentStopped(component);
}

void Scene::QueueDestroy(Object& object) {
    pendingDestroy_.push_back(&object);
}

void Scene::RunPhase(FramePhase phase) {
    for (size_t i = 0; i < systems_.size(); ++i)
        systems_[i].second->OnPhase(phase);
}

void Scene::AddNewListeners() {
    // A component's AddListeners may add components; they are wired by this same call.
    if (addingListeners_)
        return;
    addingListeners_ = true;
    for (size_t i = 0; i < newListeners_.size(); ++i) {
        Component* c = newListeners_[i];
        if (!c->IsAlive())
            continue;
        c->listening_ = true;
        c->AddListeners();
    }
    newListeners_.clear();
    addingListeners_ = false;
}

void Scene::RunStarts() {
    // Components made by a Start also start in this frame.
    size_t done = 0;
    // Each pass covers what the last one added: with 5 components and a Start that adds 2, the
    // passes are 0..4 and 5..6. One that is inactive when reached is tried again next frame.
    while (done < components_.size()) {
        size_t end = components_.size();
        for (size_t i = done; i < end; ++i) {
            Component* c = components_[i];
            if (c->started_ || !c->IsActiveAndEnabled())
                continue;
            c->started_ = true;
            c->Start();
        }
        done = end;
    }
}

void Scene::Step(float deltaSeconds) {
    Time::delta_ = deltaSeconds;
    Time::now_ += deltaSeconds;
    ++Time::frames_;

    AddNewListeners();
    RunPhase(FramePhase::Input);
    RunStarts();
    // The count is fixed first, so components added by an Update wait for the next frame, where
    // RunStarts reaches them before this loop.
    for (size_t i = 0, n = components_.size(); i < n; ++i) {
        Component* c = components_[i];
        if (c->started_ && c->IsActiveAndEnabled())
            c->Update();
    }
    RunPhase(FramePhase::Routines);
    RunPhase(FramePhase::Tweens);
    RunPhase(FramePhase::DelayedCalls);

    // A copy, because a component added by a LateUpdate is inserted into lateOrder_ by priority
    // and would disturb a walk over it.
    std::vector<Component*> late;
    late.reserve(lateOrder_.size());
    for (Component* c : lateOrder_) {
        if (c->started_ && c->IsActiveAndEnabled())
            late.push_back(c);
    }
    // A late callback may destroy a later component, so liveness is checked again.
    for (Component* c : late) {
        if (c->IsActiveAndEnabled())
            c->LateUpdate();
    }

    RunPhase(FramePhase::EndOfFrame);
    FlushDestroyed();
}

// Index loops: an OnDestroy may add components or children, which go too.
void Scene::RunDestroyCallbacks(Object& object) {
    for (size_t i = 0; i < object.components_.size(); ++i) {
        Component& c = *object.components_[i];
        if (c.listening_) {
            c.listening_ = false;
            c.RemoveListeners();
        }
        c.OnDestroy();
    }
    for (size_t i = 0; i < object.children_.size(); ++i)
        RunDestroyCallbacks(*object.children_[i]);
}

void Scene::FlushDestroyed() {
    while (!pendingDestroy_.empty()) {
        std::vector<Object*> batch;
        // Objects destroyed by the callbacks below land in the emptied queue and are handled by
        // the next round.
        batch.swap(pendingDestroy_);
        // Objects under another object of the batch go with it.
        const std::vector<Object*> all = batch;
        // Compared with the copy, as erase_if moves elements while it runs. With a window and its
        // button both queued, only the window stays, and the button gets its callbacks through it.
        std::erase_if(batch, [&](Object* o) {
            return std::any_of(all.begin(), all.end(),
                               [&](Object* other) { return o->IsDescendantOf(other); });
        });
        for (Object* object : batch)
            RunDestroyCallbacks(*object);
        const auto freed = [](const Component* c) { return !c->IsAlive(); };
        // Pruned before the objects are erased, because the test reads each component and would
        // otherwise touch freed memory.
        std::erase_if(components_, freed);
        std::erase_if(lateOrder_, freed);
        if (!addingListeners_)
            std::erase_if(newListeners_, freed);
        for (Object* object : batch) {
            auto& list = object->SiblingList();
            auto it =
                std::find_if(list.begin(), list.end(), [&](const auto& p) { return p.get() == object; });
            if (it != list.end())
                list.erase(it);
        }
    }
}

// started_ is not checked, so a component may hear this before its Start. The size is read again
// each turn, so active components added by a callback are told too.
void Scene::SendApplicationPause(bool paused) {
    for (size_t i = 0; i < components_.size(); ++i) {
        if (components_[i]->IsActiveAndEnabled())
            components_[i]->OnApplicationPause(paused);
    }
}

void Scene::SendApplicationFocus(bool focused) {
    for (size_t i = 0; i < components_.size(); ++i) {
        if (components_[i]->IsActiveAndEnabled())
            components_[i]->OnApplicationFocus(focused);
    }
}

void Scene::SendApplicationQuit() {
    for (size_t i = 0; i < components_.size(); ++i) {
        if (components_[i]->IsActiveAndEnabled())
            components_[i]->OnApplicationQuit();
    }
}

}  // namespace lumi
