#pragma once

#include "game/screens/tutorial/KeyedButtonTutorialWindow.h"

// Spotlights the home window's back-to-board button (UI target "BackToBoardButton") and completes on a tap on it.
class BackToBoardTutorialWindow : public KeyedButtonTutorialWindow {
public:
    BackToBoardTutorialWindow()
        : KeyedButtonTutorialWindow("BackToBoardTutorialWindow", "Tap to go back to the board!", "BackToBoardButton",
                                    {"BackToBoardTutorialWindow", "back to board button", "BackToBoardTutorialWindow: Back to board button clicked!"}) {}
};
