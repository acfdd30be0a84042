#pragma once

#include <string>
#include <vector>

#include "engine/window/WindowTemplates.h"

// The game's full-screen windows, in the order the window frame builds them: the windows of
// ScreenIds ("SettingWindow" aside, which has no window) and the tutorial windows, then any other
// window a feature adds, in the order added. Each feature adds its windows' builders from its
// Register; an id of ScreenIds whose window is not built yet is an empty window.
class GameWindowTemplates {
public:
    // Gives the window its builder; a later Add for the id replaces it.
    static void Add(const std::string& id, lumi::WindowBuilder builder);
    static std::vector<std::string> WindowIds();
    // Registers every window's builder with the engine's templates, under its id (again after a
    // test replaced one).
    static void Register();
};
