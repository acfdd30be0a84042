/*
 * Works out where a picture lands: the rectangle is first shrunk to the picture's aspect if asked,
 * then the fill cuts that result, not the whole area.
 */
#include "engine/ui/Image.h"

#include "engine/ui/RectTransform.h"

namespace lumi {

lumi::Rect Image::DrawRect(float pictureAspect) const {
    lumi::Rect area = Rect().GetRect();
    if (!preserveAspect_ || pictureAspect <= 0 || area.width <= 0 || area.height <= 0)
        return area;
    float width = area.width, height = area.height;
    // In a 200 by 100 area a square picture becomes 100 by 100, moved in by 50 on the left.
    if (width / height > pictureAspect) {
        width = height * pictureAspect;
    } else {
        height = width / pictureAspect;
    }
    Vec2 center = area.Center();
    return {center.x - width / 2, center.y - height / 2, width, height};
}

lumi::Rect Image::FilledRect(float pictureAspect) const {
    lumi::Rect area = DrawRect(pictureAspect);
    switch (fillMethod_) {
        case FillMethod::Horizontal: {
            float width = area.width * fillAmount_;
            // A picture 200 wide, filled to 0.25 from the right, gives a strip 50 wide that starts
            // 150 in.
            float x = fillOrigin_ == FillOrigin::Right ? area.x + area.width - width : area.x;
            return {x, area.y, width, area.height};
        }
        case FillMethod::Vertical: {
            float height = area.height * fillAmount_;
            float y = fillOrigin_ == FillOrigin::Top ? area.y + area.height - height : area.y;
            return {area.x, y, area.width, height};
        }
        // A radial fill leaves the rectangle whole here.
        case FillMethod::None:
        case FillMethod::Radial360:
            break;
    }
    return area;
}

}  // namespace lumi
