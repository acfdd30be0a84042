#pragma once

#include "engine/core/Math.h"
#include "engine/tween/TweenHandle.h"

namespace lumi {

class CanvasGroup;
class Graphic;
class Image;

// Tweens of user-interface properties, each tied to the component's object and starting
// from the value it has when the tween starts (see also the rect tweens).
namespace Tweens {

// The alpha of a canvas group: fades a whole subtree.
TweenHandle Fade(CanvasGroup& group, float end, float duration);
// The alpha of a graphic's colour (an image, a text).
TweenHandle Fade(Graphic& graphic, float end, float duration);
TweenHandle Tint(Graphic& graphic, Color end, float duration);
TweenHandle Fill(Image& image, float end, float duration);

}  // namespace Tweens
}  // namespace lumi
