#pragma once

#include <filesystem>
#include <functional>
#include <string>

#include "engine/data/Json.h"

namespace lumi {

class Scene;

// The live scene as the player sees it (ShownScene), as JSON, so that tests and scripted checks
// can assert what is on the screen without reading pixels:
//   "screen":  {"width", "height"}: the screen the rects are in
//   "windows": the ids of the open windows, frame by frame from the bottom one to the one on top
//   "objects": every object active in the hierarchy, depth first in tree order, each with
//       "path", "name", "rect" ({"x", "y", "width", "height"}: its axis-aligned bounds in screen
//       points, origin bottom left, y up: the coordinates `tap` takes), "input" (it is a hit
//       target that receives pointer events: not under a group that lets hits pass or is not
//       interactable), and when it has them "text" (what a text shows, in reading order:
//       TextBase::ShownText) with "textRect" (the screen bounds of its glyphs' ink, which leave
//       the rect when the text overflows it), "sprite" (an image's picture name, "" for a plain fill of its rect), "alpha" (how
//       opaque its graphic is drawn, its groups' fades included), "clip" (the screen rect a mask
//       above it cuts its graphic to, as in a scrolled list) and "disabled" (it holds a button
//       that is not interactable, drawn darkened).
//   "signals": every signal of the hub used so far, by name, with its listeners counted by the
//       class of their owner ({"GameSignals::OrderCompletedSignal": {"HintManager": 1, ...}})
// and one member for every section the game adds (AddSection), under its name.
// Layout is brought up to date first, so the rects are those the next frame draws.
class SceneDump {
public:
    using Section = std::function<JsonValue(Scene& scene)>;

    static JsonValue Capture(Scene& scene);
    // A part of the game's own state for the dump (the UI targets it keeps, say); a later
    // section of the same name replaces the earlier one.
    static void AddSection(const std::string& name, Section section);
    // Writes Capture's JSON to a file (pretty); false, logged, when it cannot be written.
    static bool Write(Scene& scene, const std::filesystem::path& file);
};

}  // namespace lumi
