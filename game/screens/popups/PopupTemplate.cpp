/*
 * Makes the frame and the text label that the popup builders start from: Root returns the window's
 * root for the controller and gives back the panel for the contents, and Caption places one label
 * under the object it is handed.
 */
#include "game/screens/popups/PopupTemplate.h"

#include "engine/core/Object.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RtlText.h"
#include "engine/window/FadeTransition.h"
#include "game/scene/UiBuilders.h"

using lumi::Color;
using lumi::Object;
using lumi::Vec2;

namespace {

constexpr Color kDim{0.08f, 0.05f, 0.14f, 0.6f};
constexpr Color kPanel{1, 0.96f, 0.9f, 1};
constexpr float kFade = 0.2f;

}  // namespace

Object* PopupTemplate::Root(Object& parent, const char* id, Vec2 panelSize, Object*& panel) {
    const WindowPanel window = AddWindowPanel(parent, id, panelSize, kPanel, kDim);
    panel = window.panel;
    window.root->AddComponent<lumi::FadeTransition>(lumi::TransitionRole::In, kFade);
    window.root->AddComponent<lumi::FadeTransition>(lumi::TransitionRole::Out, kFade);
    return window.root;
}

lumi::RtlText* PopupTemplate::Caption(Object& panel, const std::string& text, float top, int fontSize) {
    Object* object = panel.CreateChild("Caption");
    object->Rect().SetAnchors({0, 1}, {1, 1});
    object->Rect().SetPivot({0.5f, 1});
    object->Rect().SetAnchoredPosition({0, -top});
    // Width is the parent's less 24 on each side; height follows the font, so size 24 gives 62.4,
    // enough for two lines.
    object->Rect().SetSizeDelta({-48, fontSize * 2.6f});
    lumi::RtlText* caption = AddText(*object, fontSize, kInk);
    // A default that callers may replace on the returned label, as the centred texts do.
    caption->SetAlignment({lumi::HorizontalAlignment::Right, lumi::VerticalAlignment::Middle});
    caption->SetWrapping(true);
    caption->SetText(text);
    return caption;
}
