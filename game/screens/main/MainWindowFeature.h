#pragma once

// The main window, with the board, the status bar, the prize stack and the corner buttons.
struct MainWindowFeature {
    static void Register();
};
