/*
 * Builds the icon button and the close button on top of the shared helpers.
 */
#include "game/scene/UiButtons.h"

namespace {

// Inset and size reach 18 + 68 = 86 units from the corner, within the 100 that AddWindowTitle
// keeps free; enlarging either can run the button into the title.
constexpr lumi::Vec2 kCloseSize{68, 68};
constexpr float kCloseInset = 18;
constexpr lumi::Color kCloseColor{0.9f, 0.35f, 0.35f, 1};

}  // namespace

lumi::Button* AddIconLabelButton(lumi::Object& parent, const std::string& name, lumi::Vec2 anchor, lumi::Vec2 at,
                                 lumi::Vec2 size, const std::string& sprite, lumi::Color color,
                                 const std::string& icon, const std::string& text, int fontSize,
                                 lumi::Color textColor, lumi::RtlText** label) {
    lumi::Button* button = AddLabelButton(parent, name, anchor, at, size, sprite, color, text, fontSize, textColor, label);
    const float side = size.y * 0.6f;
    constexpr float kInset = 14;
    lumi::Object* picture = AddChild(button->GetObject(), "Icon", {1, 0.5f}, {-kInset, 0}, {side, side});
    AddImage(*picture, icon, lumi::Color::White())->SetPreserveAspect(true);
    // Replaces the even insets set by AddLabelButton and relies on the child name "Label" given
    // there. For a button 80 high the picture is 48 wide, so the label stops 14 + 48 + 6 = 68
    // units from the right edge.
    button->GetObject().Find("Label")->Rect().Stretch({10, 2}, {kInset + side + 6, 2});
    return button;
}

lumi::Button* AddCloseButton(lumi::Object& panel) {
    lumi::Object* object = AddChild(panel, "CloseButton", {0, 1}, {kCloseInset, -kCloseInset}, kCloseSize);
    AddImage(*object, "shape:circle", kCloseColor, true);
    AddIcon(*object, "Cross", "emoji:✖️", 16);
    auto* button = object->AddComponent<lumi::Button>();
    button->SetPressScale(0.92f);
    return button;
}
