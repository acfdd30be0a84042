/*
 * Passes calls on to the attached drawer; while none is attached, Draw returns false and the reads
 * return empty defaults. A screenshot is read back first and then saved as a PNG.
 */
#include "engine/render/Renderer.h"

#include "engine/core/Log.h"
#include "engine/render/PngFile.h"
#include "engine/render/SceneDrawer.h"

namespace lumi {

bool Renderer::Draw(const Scene& scene) {
    return drawer_ && drawer_->Render(scene, clear_);
}

void Renderer::Invalidate() {
    if (drawer_)
        drawer_->Invalidate();
}

RgbaImage Renderer::ReadPixels() const {
    return drawer_ ? drawer_->ReadPixels() : RgbaImage{};
}

bool Renderer::SaveScreenshot(const std::filesystem::path& file) const {
    const RgbaImage pixels = ReadPixels();
    // Also reached when the back end is missing or the read failed.
    if (pixels.Empty()) {
        Log::Error("[Render] No screenshot written to " + file.string() + ": nothing was drawn");
        return false;
    }
    if (!SavePng(pixels, file))
        return false;
    Log::Info("[Render] Screenshot written to " + file.string());
    return true;
}

Viewport Renderer::View() const {
    return drawer_ ? drawer_->View() : Viewport{};
}

}  // namespace lumi
