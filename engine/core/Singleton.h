#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"

namespace lumi {

// A scene singleton: the first copy to wake becomes Instance(); a later copy destroys its object.
// Derived classes call ClaimInstance() first thing in Awake and stop when it answers false.
template <class T>
class Singleton : public Component {
public:
    static T* Instance() { return instance_.Get(); }

protected:
    bool ClaimInstance() {
        T* self = static_cast<T*>(this);
        if (instance_ && instance_.Get() != self) {
            Object::Destroy(&GetObject());
            return false;
        }
        instance_ = Ref<T>(self);
        return true;
    }

private:
    static inline Ref<T> instance_;
};

}  // namespace lumi
