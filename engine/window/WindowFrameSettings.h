#pragma once

#include <string>
#include <vector>

namespace lumi {

// What a window frame is built from: the names of the window templates it holds, in the order
// they are instantiated. Each window is opened by its template's name.
struct WindowFrameSettings {
    std::vector<std::string> windowTemplates;
};

}  // namespace lumi
