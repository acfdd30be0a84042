#include "game/scene/UiButtons.h"

lumi::Button* AddCloseButton(lumi::Object& parent, lumi::Vec2 anchor, lumi::Vec2 at) {
    lumi::Object* object = AddChild(parent, "CloseButton", anchor, at, {68, 68});
    AddImage(*object, "shape:circle", {0.9f, 0.35f, 0.35f, 1}, true);
    lumi::Object* cross = object->CreateChild("Cross");
    cross->Rect().Stretch({16, 16}, {16, 16});
    AddImage(*cross, "emoji:✖️", lumi::Color::White())->SetPreserveAspect(true);
    auto* button = object->AddComponent<lumi::Button>();
    button->SetPressScale(0.92f);
    return button;
}
