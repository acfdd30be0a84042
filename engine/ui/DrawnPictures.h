#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/text/RgbaImage.h"

namespace lumi {

// Pictures the game draws in code and names as sprites ("drawn:Room01/color"), so images and
// materials can use them like any other sprite. A picture is drawn by its painter the first time
// the renderer needs it, never in a headless frame that is not drawn; a name keeps its first
// painter (a picture, once drawn, does not change).
class DrawnPictures {
public:
    using Painter = std::function<RgbaImage()>;
    static constexpr std::string_view kPrefix = "drawn:";

    // Registers the painter under "drawn:" + name and answers that sprite name; a name already
    // registered keeps its painter.
    static std::string Register(const std::string& name, Painter painter);
    static bool Has(std::string_view spriteName);
    // The picture of a registered sprite name, drawn now; an empty picture for other names.
    static RgbaImage Paint(std::string_view spriteName);

    static void ResetForTests();
};

}  // namespace lumi
