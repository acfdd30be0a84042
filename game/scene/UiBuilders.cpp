/*
 * Assembles the larger shared pieces of the game's windows from the small helpers in the header:
 * progress bars, the window frame and two kinds of title. The functions create their objects under
 * the given parent and return pointers for the caller to fill or adjust.
 */
#include "game/scene/UiBuilders.h"

using lumi::Color;
using lumi::Object;
using lumi::Vec2;

namespace {

constexpr Color kShadowColor{0.05f, 0.02f, 0.1f, 0.5f};
constexpr Color kRibbonColor{0.29f, 0.22f, 0.47f, 1};
constexpr Color kRibbonText{1, 0.86f, 0.42f, 1};
// The close button's corner and a margin, kept free on both sides of a title.
constexpr float kTitleInset = 100;

}  // namespace

lumi::Slider* AddProgressBar(Object& parent, const std::string& name, Vec2 anchor, Vec2 at, Vec2 size, Color back,
                             Color fill, lumi::Slider::Direction direction) {
    Object* bar = AddChild(parent, name, anchor, at, size);
    Object* background = bar->CreateChild("Background");
    background->Rect().Stretch();
    AddImage(*background, "button:pill", back);
    Object* filled = bar->CreateChild("Fill");
    filled->Rect().Stretch();
    AddImage(*filled, "button:pill", fill);
    // The slider sits on the bar itself and drives the "Fill" child through its rect. Both pills
    // start stretched over the whole bar.
    auto* slider = bar->AddComponent<lumi::Slider>();
    slider->SetInteractable(false);
    slider->SetDirection(direction);
    slider->SetFillRect(&filled->Rect());
    return slider;
}

// The children are made from back to front: dim, shadow, panel. Dim and panel take pointer hits,
// while the shadow lets them through to the dim layer.
WindowPanel AddWindowPanel(Object& parent, const std::string& id, Vec2 size, Color panelColor, Color dimColor) {
    WindowPanel window;
    window.root = parent.CreateChild(id);
    window.root->Rect().Stretch();
    Object* dim = window.root->CreateChild("Dim");
    dim->Rect().Stretch();
    AddImage(*dim, "", dimColor, true);
    // The shadow is 16 wider and 24 taller than the panel and sits 10 lower, so it shows 8 units
    // at each side, 2 above and 22 below.
    Object* shadow = AddChild(*window.root, "Shadow", {0.5f, 0.5f}, {0, -10}, size + Vec2{16, 24});
    AddImage(*shadow, "panel:shadow", kShadowColor);
    window.panel = AddChild(*window.root, "Panel", {0.5f, 0.5f}, {}, size);
    AddImage(*window.panel, "panel:rounded", panelColor, true);
    return window;
}

lumi::RtlText* AddWindowTitle(Object& panel, const std::string& text, int fontSize, Color color) {
    Object* object = panel.CreateChild("Title");
    object->Rect().SetAnchors({0, 1}, {1, 1});
    object->Rect().SetPivot({0.5f, 1});
    object->Rect().SetAnchoredPosition({0, -24});
    // The anchors span the panel's width, so a negative width here means that much less than the
    // panel: 700 wide leaves 500 for the title. At font size 40 the height is 56 and the text may
    // shrink to 20.
    object->Rect().SetSizeDelta({-2 * kTitleInset, fontSize * 1.4f});
    lumi::RtlText* title = AddText(*object, fontSize, color);
    title->SetAutoSize(true);
    title->SetAutoSizeRange(fontSize / 2, fontSize);
    title->SetText(text);
    return title;
}

lumi::RtlText* AddRibbonTitle(Object& panel, const std::string& text, float width, const std::string& icon) {
    Object* ribbon = AddChild(panel, "Title", {0.5f, 1}, {0, -10}, {width, 72});
    AddImage(*ribbon, "button:pill", kRibbonColor);
    // The text has a child of its own, so its insets can change without resizing the pill.
    Object* label = ribbon->CreateChild("Text");
    label->Rect().Stretch({24, 0}, {icon.empty() ? 24.f : 84.f, 0});
    lumi::RtlText* title = AddText(*label, 36, kRibbonText);
    title->SetAutoSize(true);
    title->SetAutoSizeRange(22, 36);
    title->SetText(text);
    if (!icon.empty()) {
        Object* picture = AddChild(*ribbon, "Icon", {1, 0.5f}, {-52, 2}, {60, 60});
        AddIcon(*picture, "Picture", icon);
    }
    return title;
}
