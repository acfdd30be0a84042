#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/window/WindowProperties.h"
#include "engine/window/WindowTransition.h"

namespace lumi {

// The component on a window's root object. The window frame that holds the window drives it:
//   OnPropertiesSet   at every opening, after the opening's record (possibly none) is stored
//   OnHideStarted     at every closing, before its out-transition plays
// Like every component it adds its listeners (AddListeners) once its tree is built, while the
// window is still hidden, and removes them (RemoveListeners) when it is destroyed.
// A window closes itself with CloseRequest(this) (or RequestClose()), which its frame answers.
class WindowController : public Component {
public:
    // The record of the latest opening; none when it came without one.
    const std::shared_ptr<WindowProperties>& Properties() const { return properties_; }
    // The record as a T; none when there is no record or it is of another kind.
    template <class T>
    T* PropertiesAs() const {
        return dynamic_cast<T*>(properties_.get());
    }

    // The id the frame registered the window under; "" outside a frame.
    const std::string& WindowId() const { return windowId_; }
    // Shown on screen: from its opening until its out-transition has ended.
    bool IsVisible() const;

    // Asks the frame to close the window (a window passes itself). Outside a frame: a warning.
    void CloseRequest(WindowController* window);
    void RequestClose() { CloseRequest(this); }

    // The first enabled transition of the role on the window's root object; none when it has none.
    WindowTransition* Transition(TransitionRole role) const;

    // Whether, open over another window, it hides what it covers. An overlay that only dims the
    // screen around what it points at says no.
    virtual bool HidesWhatIsBelow() const { return true; }

protected:
    virtual void OnPropertiesSet() {}
    virtual void OnHideStarted() {}

private:
    friend class WindowFrame;
    using CloseHandler = std::function<void(WindowController&)>;

    void JoinFrame(std::string windowId, CloseHandler closeHandler);
    void SetProperties(std::shared_ptr<WindowProperties> properties);

    std::shared_ptr<WindowProperties> properties_;
    std::string windowId_;
    CloseHandler closeHandler_;
};

}  // namespace lumi
