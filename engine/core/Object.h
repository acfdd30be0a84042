#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace lumi {

class Scene;
class RectTransform;

// A node of the scene tree. The parent owns its children; every object has a rect transform
// and a list of components. Objects are made through Scene::CreateObject or CreateChild and
// removed with Destroy, which takes effect at once for Refs and at the end of the frame for memory.
class Object : public Lifetime {
public:
    Object(std::string name, Scene& scene);
    ~Object() override;

    const std::string& Name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    Scene& GetScene() const { return *scene_; }
    RectTransform& Rect() const { return *rect_; }

    bool ActiveSelf() const { return active_; }
    bool ActiveInHierarchy() const;
    void SetActive(bool active);
    bool IsDestroyed() const { return !IsAlive(); }

    Object* Parent() const { return parent_; }
    int ChildCount() const { return static_cast<int>(children_.size()); }
    Object* Child(int index) const { return children_[index].get(); }
    Object* CreateChild(std::string name);
    // Moves this object under another (nullptr: to the scene root), as its last child.
    // Rect positions are left as they are; RectTransform::SetParent keeps world positions.
    void SetParent(Object* parent);
    bool IsDescendantOf(const Object* ancestor) const;
    int SiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsLastSibling();
    void SetAsFirstSibling();
    // A descendant by a "/"-separated name path, e.g. "Panel/Button".
    Object* Find(std::string_view path) const;
    // "Canvas/Window/Button": names from the root down.
    std::string Path() const;

    template <class T, class... Args>
    T* AddComponent(Args&&... args) {
        static_assert(std::is_base_of_v<Component, T>);
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        T* raw = component.get();
        Attach(std::move(component));
        return raw;
    }

    template <class T>
    T* GetComponent() const {
        for (const auto& c : components_) {
            if (auto* t = dynamic_cast<T*>(c.get()); t && c->IsAlive())
                return t;
        }
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> found;
        for (const auto& c : components_) {
            if (auto* t = dynamic_cast<T*>(c.get()); t && c->IsAlive())
                found.push_back(t);
        }
        return found;
    }
    // On this object or the nearest ancestor that has one.
    template <class T>
    T* GetComponentInParent() const {
        for (const Object* o = this; o; o = o->parent_) {
            if (T* t = o->GetComponent<T>())
                return t;
        }
        return nullptr;
    }
    // On this object or a descendant, depth first; hidden ones only when asked for.
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !ActiveInHierarchy())
            return nullptr;
        if (T* t = GetComponent<T>())
            return t;
        for (const auto& child : children_) {
            if (T* t = child->GetComponentInChildren<T>(includeInactive))
                return t;
        }
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> found;
        CollectInChildren(found, includeInactive);
        return found;
    }

    const std::vector<std::unique_ptr<Component>>& Components() const { return components_; }

    // Marks the object and its subtree destroyed now; callbacks and freeing come at the end of the frame.
    static void Destroy(Object* object);

private:
    friend class Scene;

    template <class T>
    void CollectInChildren(std::vector<T*>& found, bool includeInactive) const {
        if (!includeInactive && !ActiveInHierarchy())
            return;
        for (T* t : GetComponents<T>())
            found.push_back(t);
        for (const auto& child : children_)
            child->template CollectInChildren<T>(found, includeInactive);
    }
    void Attach(std::unique_ptr<Component> component);
    void RefreshLiveRecursive();
    void MarkDestroyedRecursive();
    std::vector<std::unique_ptr<Object>>& SiblingList() const;

    std::string name_;
    Scene* scene_;
    Object* parent_ = nullptr;
    bool active_ = true;
    std::unique_ptr<RectTransform> rect_;
    std::vector<std::unique_ptr<Object>> children_;
    std::vector<std::unique_ptr<Component>> components_;
};

}  // namespace lumi
