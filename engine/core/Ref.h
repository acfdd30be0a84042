#pragma once

#include <concepts>
#include <cstddef>
#include <memory>

namespace lumi {

// Shared by a scene object (or component) and every Ref to it; cleared the moment the
// object is destroyed, although its memory lives until the end of the frame.
struct LifeToken {
    bool alive = true;
};

// Base of everything a Ref can point to.
class Lifetime {
public:
    Lifetime() : token_(std::make_shared<LifeToken>()) {}
    virtual ~Lifetime() { token_->alive = false; }
    Lifetime(const Lifetime&) = delete;
    Lifetime& operator=(const Lifetime&) = delete;

    bool IsAlive() const { return token_->alive; }
    const std::shared_ptr<LifeToken>& Token() const { return token_; }

protected:
    void MarkDead() { token_->alive = false; }

private:
    std::shared_ptr<LifeToken> token_;
};

// A weak reference to a scene object or component: reads as none once its target is destroyed.
// Keep one of these, never a raw pointer, for anything that may outlive the current frame.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) : ptr_(target), token_(target ? target->Token() : nullptr) {}
    template <class U>
    requires std::convertible_to<U*, T*> Ref(const Ref<U>& other) : Ref(other.Get()) {}

    T* Get() const { return token_ && token_->alive ? ptr_ : nullptr; }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    void Reset() { *this = Ref(); }

    friend bool operator==(const Ref& a, const Ref& b) { return a.Get() == b.Get(); }
    friend bool operator==(const Ref& a, const T* b) { return a.Get() == b; }

private:
    T* ptr_ = nullptr;
    std::shared_ptr<LifeToken> token_;
};

// Ref<Base> to Ref<Derived>, none when the target is not a Derived.
template <class U, class T>
Ref<U> RefCast(const Ref<T>& ref) {
    return Ref<U>(dynamic_cast<U*>(ref.Get()));
}

}  // namespace lumi
