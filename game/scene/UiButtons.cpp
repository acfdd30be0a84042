#include "game/scene/UiButtons.h"

#include "engine/signal/Signal.h"
#include "game/board/GameSignals.h"

lumi::Button* AddWindowButton(lumi::Object& parent, const std::string& name, const std::string& emoji,
                              lumi::Vec2 anchor, lumi::Vec2 at, float side, const char* windowId) {
    lumi::Object* object = AddChild(parent, name, anchor, at, {side, side});
    AddImage(*object, "button:rounded", {1, 0.8f, 0.35f, 1}, true);
    lumi::Object* icon = object->CreateChild("Icon");
    icon->Rect().Stretch(lumi::Vec2{1, 1} * (side / 6), lumi::Vec2{1, 1} * (side / 6));
    AddImage(*icon, "emoji:" + emoji, lumi::Color::White())->SetPreserveAspect(true);
    auto* button = object->AddComponent<lumi::Button>();
    button->SetPressScale(0.92f);
    button->OnClick().AddListener(
        [windowId] { lumi::Signals::Get<GameSignals::ShowWindowSignal>().Dispatch(windowId); });
    return button;
}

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
