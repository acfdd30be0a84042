/*
 * Maintains the ownership tree of scene objects and the components on them. Reparenting and
 * reordering go through SiblingList, the list whose unique_ptr owns the object: the parent's
 * children or the scene's roots. Changes of activity or parent walk the subtree so that each
 * component refreshes its live state. Destruction has two steps: Destroy marks the subtree dead at
 * once, and the scene later runs the callbacks and frees it.
 */
#include "engine/core/Object.h"

#include <algorithm>

#include "engine/core/Scene.h"
#include "engine/ui/RectTransform.h"

namespace lumi {

Object::Object(std::string name, Scene& scene)
    : name_(std::move(name)), scene_(&scene), rect_(std::make_unique<RectTransform>(*this)) {}

// Defined here because the unique_ptr to RectTransform needs the complete type, which the header
// only forward-declares.
Object::~Object() = default;

bool Object::ActiveInHierarchy() const {
    for (const Object* o = this; o; o = o->parent_) {
        if (!o->active_ || o->IsDestroyed())
            return false;
    }
    return true;
}

void Object::SetActive(bool active) {
    if (active_ == active)
        return;
    active_ = active;
    RefreshLiveRecursive();
}

// Index loops here and below: a callback may add components or children as the lists are walked.
void Object::RefreshLiveRecursive() {
    for (size_t i = 0; i < components_.size(); ++i)
        components_[i]->RefreshLive();
    for (size_t i = 0; i < children_.size(); ++i)
        children_[i]->RefreshLiveRecursive();
}

Object* Object::CreateChild(std::string name) {
    return scene_->CreateObject(std::move(name), this);
}

std::vector<std::unique_ptr<Object>>& Object::SiblingList() const {
    return parent_ ? parent_->children_ : scene_->RootList();
}

void Object::SetParent(Object* parent) {
    // Moving under itself or a descendant would make a cycle cut off from the scene, so such a
    // call is silently ignored.
    if (parent == parent_ || parent == this || (parent && parent->IsDescendantOf(this)))
        return;
    // SiblingList follows parent_, so the old list is taken before parent_ changes and the new one
    // after; self owns the object in between.
    auto& from = SiblingList();
    auto it = std::find_if(from.begin(), from.end(), [&](const auto& p) { return p.get() == this; });
    std::unique_ptr<Object> self = std::move(*it);
    from.erase(it);
    parent_ = parent;
    SiblingList().push_back(std::move(self));
    RefreshLiveRecursive();
    // Under a destroyed object it goes with that object.
    if (parent && parent->IsDestroyed() && IsAlive())
        MarkDestroyedRecursive();
}

bool Object::IsDescendantOf(const Object* ancestor) const {
    for (const Object* o = parent_; o; o = o->parent_) {
        if (o == ancestor)
            return true;
    }
    return false;
}

int Object::SiblingIndex() const {
    auto& list = SiblingList();
    for (size_t i = 0; i < list.size(); ++i) {
        if (list[i].get() == this)
            return static_cast<int>(i);
    }
    return -1;
}

void Object::SetSiblingIndex(int index) {
    auto& list = SiblingList();
    int from = SiblingIndex();
    // The index is the position after removal: in [A, B, C, D], moving A to 2 gives [B, C, A, D].
    index = std::clamp(index, 0, static_cast<int>(list.size()) - 1);
    if (from == index)
        return;
    std::unique_ptr<Object> self = std::move(list[from]);
    list.erase(list.begin() + from);
    list.insert(list.begin() + index, std::move(self));
}

void Object::SetAsLastSibling() {
    SetSiblingIndex(static_cast<int>(SiblingList().size()) - 1);
}

void Object::SetAsFirstSibling() {
    SetSiblingIndex(0);
}

// Each segment takes the first live child of that name and never goes back to try a later
// namesake. An empty path returns this object.
Object* Object::Find(std::string_view path) const {
    const Object* current = this;
    while (!path.empty()) {
        size_t slash = path.find('/');
        std::string_view segment = path.substr(0, slash);
        const Object* next = nullptr;
        for (const auto& child : current->children_) {
            if (child->name_ == segment && child->IsAlive()) {
                next = child.get();
                break;
            }
        }
        if (!next)
            return nullptr;
        current = next;
        path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
    }
    return const_cast<Object*>(current);
}

std::string Object::Path() const {
    return parent_ ? parent_->Path() + "/" + name_ : name_;
}

void Object::Attach(std::unique_ptr<Component> component) {
    Component& c = *component;
    c.object_ = this;
    components_.push_back(std::move(component));
    scene_->Register(c);
    // The component is already attached and registered, so Awake may look it up, add others or
    // destroy the object, as ClaimInstance does for a second copy.
    c.Awake();
    // On a destroyed object it goes with the object, never live.
    if (IsDestroyed())
        c.MarkDead();
    c.RefreshLive();
}

void Object::MarkDestroyedRecursive() {
    for (size_t i = 0; i < components_.size(); ++i) {
        Component& c = *components_[i];
        // Stopping comes before MarkDead, so systems and OnDisable still find the component alive
        // through Refs; one that was not live gets neither call.
        if (c.live_) {
            c.live_ = false;
            scene_->NotifyStopped(c);
            c.OnDisable();
        }
        c.MarkDead();
    }
    MarkDead();
    scene_->NotifyDestroyed(*this);
    for (size_t i = 0; i < children_.size(); ++i) {
        if (children_[i]->IsAlive())
            children_[i]->MarkDestroyedRecursive();
    }
}

void Object::Destroy(Object* object) {
    if (!object || object->IsDestroyed())
        return;
    object->MarkDestroyedRecursive();
    // Only the top object is queued; its subtree is reached through it when the scene flushes.
    object->scene_->QueueDestroy(*object);
}

}  // namespace lumi
