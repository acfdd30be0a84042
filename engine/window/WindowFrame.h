#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/window/WindowFrameSettings.h"
#include "engine/window/WindowProperties.h"

namespace lumi {

class WindowController;

// Holds every full-screen window of a canvas and opens and closes them by id. Put it on an
// object under the canvas; the windows are built as its children when it is added:
//   canvas->CreateChild("Windows")->AddComponent<WindowFrame>(settings);
// Every template of the settings is instantiated hidden (nothing of a window is enabled before
// its first opening) and registered under its name; its components add their listeners when the
// scene wires what is new (Scene::AddNewListeners). Windows are kept until the frame's object
// goes, never destroyed on close. A template whose root has no WindowController gets a plain one.
//
// Open(id, record): stores the record, calls OnPropertiesSet, shows the window on top of the
// others (the last opened is drawn last), then plays its in-transition. Opening an open window
// stores the new record, calls OnPropertiesSet again and brings it on top, without a second
// in-transition. Close(id): plays the out-transition, then hides the window; closing a closed
// window does nothing. Opening or closing mid-transition stops the running transition, and the
// window ends as the latest call asked. An unknown id is logged and ignored.
class WindowFrame : public Component {
public:
    explicit WindowFrame(WindowFrameSettings settings) : settings_(std::move(settings)) {}

    void Open(const std::string& id, std::shared_ptr<WindowProperties> properties = nullptr);
    void Close(const std::string& id);

    // Opened and not closed since (a window playing its out-transition is no longer open).
    bool IsOpen(const std::string& id) const;
    // The window registered under the id; none for an unknown id.
    WindowController* Get(const std::string& id) const;
    template <class T>
    T* GetAs(const std::string& id) const {
        return dynamic_cast<T*>(Get(id));
    }

    // The object is shown and no open window of its window's frame that hides what is below is
    // drawn over its window (the frame draws its windows in their order). An object outside a
    // frame's windows is on screen whenever it is shown.
    static bool OnScreen(const Object& target);

protected:
    void Awake() override;

private:
    struct Window {
        Ref<WindowController> controller;
        bool open = false;
        // Counts openings and closings, so that a transition's late end can tell it is stale.
        uint64_t change = 0;
    };

    void Build(const std::string& templateName);
    // The live window under the id; logs a warning (naming the action) when there is none.
    Window* Find(const std::string& id, const char* action);
    void FinishClose(const std::string& id, uint64_t change);

    WindowFrameSettings settings_;
    std::map<std::string, Window> windows_;
};

}  // namespace lumi
