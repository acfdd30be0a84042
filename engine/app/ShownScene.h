#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"

namespace lumi {

class Scene;

// One object the player sees: its rect in screen points (origin bottom left, y up: the
// coordinates taps take), what it shows and whether it takes pointer input.
struct ShownObject {
    std::string path;
    std::string name;
    Rect rect;
    // It is a hit target that receives pointer events: not under a group that lets hits pass or
    // is not interactable.
    bool input = false;
    bool showsText = false;
    std::string text;    // what its text shows, in reading order (TextBase::ShownText)
    // The screen bounds of the text's ink (its glyphs as the renderer places them), which leave
    // the rect when the text overflows it; only for a text with ink.
    bool hasTextRect = false;
    Rect textRect;
    bool image = false;  // its graphic is an image: a picture, or a plain fill of its rect
    std::string sprite;  // that image's picture name; empty for a plain fill and without one
    bool drawn = false;  // it has a graphic in the draw list ...
    float alpha = 1;     // ... this opaque, its groups' fades included
    bool clipped = false;  // a mask above it cuts its graphic to `clip` (screen), as in a scrolled list
    Rect clip;
    bool disabled = false;  // it holds a button that is not interactable, drawn darkened

    // It takes taps, can be seen (a fully faded button is not there for the player) and is not a
    // button drawn as not usable now.
    bool Tappable() const { return input && !disabled && alpha > 0.05f; }
    // The window it belongs to: the object under the window frame its path passes through
    // ("Canvas/UIFrame/HomeWindow/..." -> "HomeWindow"); empty outside a window.
    std::string_view Window() const;
};

// The scene as a player sees it at one moment: the open windows, frame by frame from the
// bottom one to the one on top, and every object active in the hierarchy, depth first in tree
// order. Layout is brought up to date first, so the rects are those the next frame draws. The
// scene dump (SceneDump) writes it as JSON; what plays the game as a player does (the player
// bot) decides on it alone.
class ShownScene {
public:
    static ShownScene Capture(Scene& scene);

    const std::vector<std::string>& Windows() const { return windows_; }
    bool IsOpen(std::string_view window) const;
    const std::vector<ShownObject>& Objects() const { return objects_; }
    Vec2 ScreenSize() const { return screen_; }

    // The first object whose path is `path` or ends with "/" + `path`; none without one.
    const ShownObject* Find(std::string_view path) const;
    // Every object below `path` (its path starts with `path` + "/"), in tree order.
    std::vector<const ShownObject*> Under(std::string_view path) const;
    // Every object of this window, in tree order.
    std::vector<const ShownObject*> InWindow(std::string_view window) const;

    // True when `full` is `path` or ends with "/" + `path`.
    static bool PathMatches(std::string_view full, std::string_view path);

private:
    std::vector<std::string> windows_;
    std::vector<ShownObject> objects_;
    Vec2 screen_;
};

}  // namespace lumi
