#include "game/screens/popups/PopupTemplate.h"

#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RtlText.h"
#include "engine/window/FadeTransition.h"
#include "game/scene/UiBuilders.h"

using lumi::Color;
using lumi::Object;
using lumi::Vec2;

namespace {

constexpr Color kDim{0.08f, 0.05f, 0.14f, 0.6f};
constexpr Color kShadow{0.08f, 0.04f, 0.14f, 0.45f};
constexpr Color kPanel{1, 0.96f, 0.9f, 1};
constexpr Color kRibbon{0.29f, 0.22f, 0.47f, 1};
constexpr Color kTitleColor{1, 0.86f, 0.42f, 1};
constexpr Color kClose{0.91f, 0.33f, 0.33f, 1};
constexpr float kFade = 0.2f;

}  // namespace

Object* PopupTemplate::Root(Object& parent, const char* id, Vec2 panelSize, Object*& panel) {
    Object* root = parent.CreateChild(id);
    root->Rect().Stretch();
    AddImage(*root, "", kDim, true);
    Object* shadow = AddChild(*root, "Shadow", {0.5f, 0.5f}, {0, -8}, panelSize + Vec2{16, 16});
    AddImage(*shadow, "panel:shadow", kShadow);
    panel = AddChild(*root, "Panel", {0.5f, 0.5f}, {}, panelSize);
    AddImage(*panel, "panel:rounded", kPanel, true);
    root->AddComponent<lumi::FadeTransition>(lumi::TransitionRole::In, kFade);
    root->AddComponent<lumi::FadeTransition>(lumi::TransitionRole::Out, kFade);
    return root;
}

lumi::RtlText* PopupTemplate::Title(Object& panel, const std::string& text) {
    Object* ribbon = AddChild(panel, "Title", {0.5f, 1}, {0, -10}, {380, 72});
    AddImage(*ribbon, "button:pill", kRibbon);
    Object* label = ribbon->CreateChild("Text");
    label->Rect().Stretch({24, 0}, {24, 0});
    lumi::RtlText* title = AddText(*label, 36, kTitleColor);
    title->SetAutoSize(true);
    title->SetAutoSizeRange(22, 36);
    title->SetText(text);
    return title;
}

lumi::Button* PopupTemplate::CloseButton(Object& panel) {
    Object* close = AddChild(panel, "CloseButton", {1, 1}, {-8, -8}, {64, 64});
    AddImage(*close, "shape:circle", kClose, true);
    AddIcon(*close, "Cross", "emoji:✖️", 16);
    auto* button = close->AddComponent<lumi::Button>();
    button->SetPressScale(0.9f);
    return button;
}

lumi::RtlText* PopupTemplate::Caption(Object& panel, const std::string& text, float top, int fontSize) {
    Object* object = panel.CreateChild("Caption");
    object->Rect().SetAnchors({0, 1}, {1, 1});
    object->Rect().SetPivot({0.5f, 1});
    object->Rect().SetAnchoredPosition({0, -top});
    object->Rect().SetSizeDelta({-48, fontSize * 2.6f});
    lumi::RtlText* caption = AddText(*object, fontSize, kInk);
    caption->SetAlignment({lumi::HorizontalAlignment::Right, lumi::VerticalAlignment::Middle});
    caption->SetWrapping(true);
    caption->SetText(text);
    return caption;
}
