#pragma once

namespace lumi {

// Something that tells layouts how big it would like to be: a text's preferred size, a layout
// group's size from its children, a LayoutElement's fixed numbers. A value below 0 means "not
// set by me". Where several on one object set a value, the highest priority wins, the larger
// value on ties (see LayoutUtility).
class ILayoutElement {
public:
    virtual ~ILayoutElement() = default;

    virtual float MinWidth() const { return -1; }
    virtual float PreferredWidth() const { return -1; }
    virtual float FlexibleWidth() const { return -1; }
    virtual float MinHeight() const { return -1; }
    virtual float PreferredHeight() const { return -1; }
    virtual float FlexibleHeight() const { return -1; }
    virtual int LayoutPriority() const { return 0; }

    // By axis: 0 is width, 1 is height.
    float MinSize(int axis) const { return axis == 0 ? MinWidth() : MinHeight(); }
    float PreferredSize(int axis) const { return axis == 0 ? PreferredWidth() : PreferredHeight(); }
    float FlexibleSize(int axis) const { return axis == 0 ? FlexibleWidth() : FlexibleHeight(); }
};

}  // namespace lumi
