#pragma once

#include <filesystem>

#include "engine/core/Math.h"
#include "engine/render/Viewport.h"
#include "engine/text/RgbaImage.h"

namespace lumi {

class Scene;
class SceneDrawer;

// Draws a scene's user interface: canvases by sorting order, then graphics in tree order, each
// with its canvas groups' alpha and its mask's clipping, transformed by its rect (rotation and
// scale included). The scene's screen (y up) is fitted into the output (see Viewport).
//
// Images: "" is plain colour; "emoji:🔩" an emoji picture; the code-drawn styles of SpriteStyles.h;
// "drawn:..." a picture the game paints in code (DrawnPictures.h);
// fills (horizontal, vertical, radial 360), preserve-aspect and nine-slice as the Image sets them.
// Materials the renderer knows by their effect name:
//   "grayscale"  _GrayscaleAmount (0..1, default 1): how far the picture turns grey
//   "reveal"     _RevealTex (a sprite) shows through the image's own sprite as _Progress goes from
//                0 to 1, in the order of _MaskTex's brightness, darkest first (no mask: bottom up)
//   "shine"      a band of light crossing the picture: _ShineLocation (0..1; unset: it sweeps by
//                itself at _ShineSpeed sweeps a second), _ShineWidth, _ShineStrength
//   "breathing"  the picture stretches up from its bottom by _BreathScale (1 at rest) and leans by
//                _BendRotation degrees about the height _BendPivotY (a share of its height)
// Texts are drawn glyph by glyph from the glyph atlas, particles as coloured squares, the cut-out
// overlay as its veil around the holes. Other graphics draw nothing.
//
// The back ends, SdlRenderer (a window) and OffscreenRenderer (a surface in memory), share all
// of the drawing.
class Renderer {
public:
    virtual ~Renderer() = default;
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    // False when the back end could not be made (already logged); drawing then does nothing.
    bool IsReady() const { return drawer_ != nullptr; }

    // Makes the output show the scene as it is now: clears it and draws the scene, unless it
    // shows exactly that already. True when it drew (and a window has something new to present).
    bool Draw(const Scene& scene);
    // The output's pixels were lost (a window uncovered or resized): the next Draw draws.
    void Invalidate();
    // Shows what was drawn (a window swaps its buffers).
    virtual void Present() {}
    // The output's pixels now, rows top to bottom.
    RgbaImage ReadPixels() const;
    // Writes ReadPixels to a PNG file (through a temporary file renamed into place).
    bool SaveScreenshot(const std::filesystem::path& file) const;

    void SetClearColor(Color color) { clear_ = color; }
    // How the last Draw placed the screen in the output.
    Viewport View() const;

protected:
    Renderer() = default;
    // The back end's drawing code, which it owns and keeps until it is destroyed.
    void Attach(SceneDrawer* drawer) { drawer_ = drawer; }

private:
    SceneDrawer* drawer_ = nullptr;
    Color clear_ = Color::Black();
};

}  // namespace lumi
