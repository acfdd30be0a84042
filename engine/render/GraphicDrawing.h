#pragma once

#include "engine/render/DrawContext.h"
#include "engine/ui/DrawList.h"

namespace lumi {

class Image;
class TextBase;
class ParticleSystem;
class CutoutOverlay;

// One function a kind of graphic, each drawing it as the draw list entry places it.
void DrawImage(DrawContext& context, const Image& image, const DrawEntry& entry);
void DrawText(DrawContext& context, const TextBase& text, const DrawEntry& entry);
void DrawParticles(DrawContext& context, const ParticleSystem& particles, const DrawEntry& entry);
void DrawCutoutOverlay(DrawContext& context, const CutoutOverlay& overlay, const DrawEntry& entry);

}  // namespace lumi
