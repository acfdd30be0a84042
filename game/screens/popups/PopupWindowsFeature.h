#pragma once

// The item-info and out-of-energy windows.
struct PopupWindowsFeature {
    static void Register();
};
