#pragma once

#include <string>
#include <utility>

#include "engine/core/Math.h"
#include "engine/ui/Graphic.h"

namespace lumi {

enum class FillMethod { None, Horizontal, Vertical, Radial360 };

// Where a fill starts. Horizontal: Left or Right; vertical: Bottom or Top; radial: the edge
// whose middle the sweep starts from.
enum class FillOrigin { Left, Right, Bottom, Top };

// Widths of a nine-slice picture's fixed edges, in pixels.
struct SliceBorders {
    float left = 0, bottom = 0, right = 0, top = 0;
    constexpr bool operator==(const SliceBorders&) const = default;
};

// A picture or a plain coloured rectangle. The sprite is a name the renderer resolves: ""
// is plain colour, "emoji:🔩" an emoji picture, "panel:rounded" and the like a style drawn
// in code.
class Image : public Graphic {
public:
    const std::string& Sprite() const { return sprite_; }
    void SetSprite(std::string sprite) { sprite_ = std::move(sprite); }

    // Filling shows only part of the picture: FillAmount (0..1) of it, from the origin.
    FillMethod GetFillMethod() const { return fillMethod_; }
    void SetFillMethod(FillMethod method) { fillMethod_ = method; }
    FillOrigin GetFillOrigin() const { return fillOrigin_; }
    void SetFillOrigin(FillOrigin origin) { fillOrigin_ = origin; }
    float FillAmount() const { return fillAmount_; }
    void SetFillAmount(float amount) { fillAmount_ = Clamp01(amount); }
    // Direction of a radial sweep.
    bool FillClockwise() const { return fillClockwise_; }
    void SetFillClockwise(bool clockwise) { fillClockwise_ = clockwise; }

    // Keep the picture's proportions, centred in the rectangle, instead of stretching it.
    bool PreserveAspect() const { return preserveAspect_; }
    void SetPreserveAspect(bool preserve) { preserveAspect_ = preserve; }

    // Nine-slice: corners keep their size, edges and middle stretch.
    bool Sliced() const { return sliced_; }
    void SetSliced(bool sliced) { sliced_ = sliced; }
    const SliceBorders& Borders() const { return borders_; }
    void SetBorders(SliceBorders borders) { borders_ = borders; }

    // Where the picture goes, in local space: the whole rectangle, or with PreserveAspect the
    // largest centred rectangle of the picture's aspect (width / height) that fits.
    lumi::Rect DrawRect(float pictureAspect) const;
    // The visible part of DrawRect under a horizontal or vertical fill; the whole of it otherwise
    // (a radial fill is cut by the renderer along the sweep).
    lumi::Rect FilledRect(float pictureAspect) const;

private:
    std::string sprite_;
    FillMethod fillMethod_ = FillMethod::None;
    FillOrigin fillOrigin_ = FillOrigin::Left;
    float fillAmount_ = 1;
    bool fillClockwise_ = true;
    bool preserveAspect_ = false;
    bool sliced_ = false;
    SliceBorders borders_;
};

}  // namespace lumi
