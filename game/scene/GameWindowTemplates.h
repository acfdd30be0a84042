#pragma once

#include <string>
#include <vector>

// The game's window templates. Register puts a builder under every window id the frame lists;
// windows that are not built yet are empty windows under their ids.
class GameWindowTemplates {
public:
    static void Register();
    // The ids the window frame builds, in order: the screens of ScreenIds ("SettingWindow" aside,
    // which has no window) and the tutorial windows.
    static std::vector<std::string> WindowIds();
};
