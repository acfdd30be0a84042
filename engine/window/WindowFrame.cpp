/*
 * Builds its windows hidden on waking, then opens and closes them by id. Every opening and closing
 * raises a counter in the window's map entry; an out-transition carries the count it began with,
 * and its end hides the window only if that count still matches. A controller's close request
 * returns here through the handler given to it in Build, so it takes the same path as a direct
 * Close.
 */
#include "engine/window/WindowFrame.h"

#include <utility>

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/window/WindowController.h"
#include "engine/window/WindowTemplates.h"

namespace lumi {

// The frame's own object is hidden while the windows are built under it, so that no component
// of a window is enabled before the window first opens.
void WindowFrame::Awake() {
    Object& holder = GetObject();
    // Remembered so that a frame on a hidden object is still hidden after the build.
    const bool shown = holder.ActiveSelf();
    holder.SetActive(false);
    for (const std::string& name : settings_.windowTemplates)
        Build(name);
    holder.SetActive(shown);
}

void WindowFrame::Build(const std::string& templateName) {
    if (windows_.contains(templateName)) {
        Log::Warning("Window frame: template \"" + templateName + "\" is listed twice; built once");
        return;
    }
    Object* root = WindowTemplates::Instantiate(templateName, GetObject());
    if (!root)
        return;
    // Hidden in its own right, because the holder may become active again at the end of Awake.
    root->SetActive(false);
    WindowController* controller = root->GetComponent<WindowController>();
    if (!controller)
        controller = root->AddComponent<WindowController>();
    windows_[templateName].controller = controller;
    // The controller keeps the handler, so it captures a reference that can be tested instead of a
    // bare this.
    Ref<WindowFrame> frame(this);
    controller->JoinFrame(templateName, [frame](WindowController& window) {
        if (frame)
            frame->Close(window.WindowId());
    });
}

void WindowFrame::Open(const std::string& id, std::shared_ptr<WindowProperties> properties) {
    Window* window = Find(id, "open");
    if (!window)
        return;
    WindowController& controller = *window->controller;
    // Comes before the check for an open window, so reopening delivers the new record too, and
    // before a hidden window is shown, so OnPropertiesSet can fill it in unseen.
    controller.SetProperties(std::move(properties));
    Object& root = controller.GetObject();
    root.SetAsLastSibling();
    if (window->open)
        return;

    window->open = true;
    ++window->change;
    // Stopping brings a window left transparent or off the edge back to rest. It has to come
    // before the in-transition, whose start value it would otherwise overwrite.
    if (WindowTransition* out = controller.Transition(TransitionRole::Out))
        out->Stop();
    root.SetActive(true);
    if (WindowTransition* in = controller.Transition(TransitionRole::In))
        in->Animate(root, [] {});
}

void WindowFrame::Close(const std::string& id) {
    Window* window = Find(id, "close");
    if (!window || !window->open)
        return;

    window->open = false;
    // Kept to detect changes made inside OnHideStarted. If this close is change 2 and a listener
    // reopens and closes the window again, the count is 4 while open is false, so the flag alone
    // would miss it.
    const uint64_t change = ++window->change;
    WindowController& controller = *window->controller;
    controller.OnHideStarted();
    // A listener of the hiding may have opened the window again.
    if (window->open || window->change != change)
        return;
    if (WindowTransition* in = controller.Transition(TransitionRole::In))
        in->Stop();
    WindowTransition* out = controller.Transition(TransitionRole::Out);
    if (!out) {
        FinishClose(id, change);
        return;
    }
    Ref<WindowFrame> frame(this);
    out->Animate(controller.GetObject(), [frame, id, change] {
        if (frame)
            frame->FinishClose(id, change);
    });
}

void WindowFrame::FinishClose(const std::string& id, uint64_t change) {
    auto found = windows_.find(id);
    // A close with change 2 that is followed by a reopening finds 3 here, and its late end leaves
    // the window shown.
    if (found == windows_.end() || found->second.change != change || !found->second.controller)
        return;
    found->second.controller->GetObject().SetActive(false);
}

bool WindowFrame::IsOpen(const std::string& id) const {
    auto found = windows_.find(id);
    return found != windows_.end() && found->second.controller && found->second.open;
}

bool WindowFrame::OnScreen(const Object& target) {
    if (!target.ActiveInHierarchy())
        return false;
    const WindowController* window = target.GetComponentInParent<WindowController>();
    const Object* holder = window ? window->GetObject().Parent() : nullptr;
    const WindowFrame* frame = holder ? holder->GetComponent<WindowFrame>() : nullptr;
    if (!frame)
        return true;
    // Later siblings are drawn on top. With three windows and the target in the one at index 0,
    // indices 1 and 2 are tested; a window playing its out-transition no longer counts as
    // covering.
    for (int i = window->GetObject().SiblingIndex() + 1; i < holder->ChildCount(); ++i) {
        const WindowController* above = holder->Child(i)->GetComponent<WindowController>();
        if (above && above->HidesWhatIsBelow() && frame->IsOpen(above->WindowId()))
            return false;
    }
    return true;
}

WindowController* WindowFrame::Get(const std::string& id) const {
    auto found = windows_.find(id);
    return found == windows_.end() ? nullptr : found->second.controller.Get();
}

WindowFrame::Window* WindowFrame::Find(const std::string& id, const char* action) {
    auto found = windows_.find(id);
    if (found == windows_.end() || !found->second.controller) {
        Log::Warning(std::string("Window frame: no window \"") + id + "\" to " + action);
        return nullptr;
    }
    // The pointer stays valid across callbacks, since std::map does not move its elements and no
    // method here erases one.
    return &found->second;
}

}  // namespace lumi
