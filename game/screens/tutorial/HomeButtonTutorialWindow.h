#pragma once

#include "game/screens/tutorial/KeyedButtonTutorialWindow.h"

// Spotlights the main window's home button (UI target "HomeButton") and completes on a tap on it.
class HomeButtonTutorialWindow : public KeyedButtonTutorialWindow {
public:
    HomeButtonTutorialWindow()
        : KeyedButtonTutorialWindow("HomeButtonTutorialWindow", "Tap the Home button to decorate your house!", "HomeButton",
                                    {"HomeButtonTutorialWindow", "home button", "HomeButtonTutorialWindow: Hole button clicked!"}) {}
};
