#pragma once

#include "engine/window/WindowController.h"

// The main board window, opened once at the end of the start-up.
class MainWindowController : public lumi::WindowController {
protected:
    // Opening the window builds the board grid, once, and binds it to the board manager.
    void OnPropertiesSet() override;
};
