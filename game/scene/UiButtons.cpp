#include "game/scene/UiButtons.h"

namespace {

constexpr lumi::Vec2 kCloseSize{68, 68};
constexpr float kCloseInset = 18;
constexpr lumi::Color kCloseColor{0.9f, 0.35f, 0.35f, 1};

}  // namespace

lumi::Button* AddCloseButton(lumi::Object& panel) {
    lumi::Object* object = AddChild(panel, "CloseButton", {0, 1}, {kCloseInset, -kCloseInset}, kCloseSize);
    AddImage(*object, "shape:circle", kCloseColor, true);
    AddIcon(*object, "Cross", "emoji:✖️", 16);
    auto* button = object->AddComponent<lumi::Button>();
    button->SetPressScale(0.92f);
    return button;
}
