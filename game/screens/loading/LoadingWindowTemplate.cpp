/*
 * Builds the loading window's object tree in code, from the backdrop to the percentage label.
 * Later siblings lie over earlier ones, so the backdrop comes first. The controller is added once
 * the status text, bar and label exist, because its constructor takes them.
 */
#include "game/screens/loading/LoadingWindowTemplate.h"

#include <string>
#include <utility>

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RtlText.h"
#include "engine/ui/Slider.h"
#include "game/scene/UiBuilders.h"
#include "game/screens/loading/LoadingWindowController.h"
#include "game/screens/transitions/SlideOutToBottom.h"

using lumi::Color;
using lumi::Object;
using lumi::Vec2;

namespace {

// The game's name; "\u200c" keeps "لومی" and "ویل" apart without a space.
constexpr const char* kGameName = "لومی\u200cویل";

Color Hex(const char* hex) {
    return Color::FromHex(hex);
}

// Leaves the new object's rect alone; each caller places or stretches it.
lumi::Image* AddNamedImage(Object& parent, const std::string& name, const std::string& sprite, Color color) {
    return AddImage(*parent.CreateChild(name), sprite, color);
}

lumi::RtlText* AddText(Object& parent, const std::string& name, const std::string& text, int size,
                       Color color) {
    Object* object = parent.CreateChild(name);
    auto* label = object->AddComponent<lumi::RtlText>();
    label->SetText(text);
    label->SetFontSize(size);
    label->SetColor(color);
    label->SetAlignment({lumi::HorizontalAlignment::Center, lumi::VerticalAlignment::Middle});
    // The label is only for display, so it should not catch taps.
    label->SetRaycastTarget(false);
    return label;
}

// A band across the window at a height (0 bottom, 1 top), centred on it.
void PlaceBand(Object& object, float height, float bandHeight) {
    // Both anchors share one height, so the width follows the window while bandHeight alone sets
    // the height: 150 at 0.56 reaches 75 units above and below that line.
    object.Rect().SetAnchors({0, height}, {1, height});
    object.Rect().SetPivot({0.5f, 0.5f});
    object.Rect().SetAnchoredPosition({});
    object.Rect().SetSizeDelta({0, bandHeight});
}

void BuildBackdrop(Object& root) {
    lumi::Image* base = AddNamedImage(root, "Backdrop", "", Hex("#2e2357"));
    base->GetObject().Rect().Stretch();
    // Soft light behind the name, in two rings, and two faint bubbles, for depth.
    for (const auto& [size, alpha] : {std::pair{680.f, 0.12f}, std::pair{470.f, 0.16f}}) {
        // Both circles share a centre, so their tints add up inside the smaller one and the light
        // weakens outwards.
        lumi::Image* glow = AddNamedImage(root, "Glow", "shape:circle", Hex("#8a6fd1").WithAlpha(alpha));
        glow->GetObject().Rect().Place({0.5f, 0.62f}, {}, {size, size});
    }
    lumi::Image* bubbleTop =
        AddNamedImage(root, "BubbleTop", "shape:circle", Hex("#ffffff").WithAlpha(0.05f));
    bubbleTop->GetObject().Rect().Place({1, 1}, {-30, -90}, {280, 280});
    lumi::Image* bubbleBottom =
        AddNamedImage(root, "BubbleBottom", "shape:circle", Hex("#ffd27a").WithAlpha(0.06f));
    bubbleBottom->GetObject().Rect().Place({0, 0}, {40, 110}, {320, 320});
}

void BuildTitle(Object& root) {
    lumi::Image* emblem = AddNamedImage(root, "Emblem", "emoji:🏡", Color::White());
    emblem->SetPreserveAspect(true);
    emblem->GetObject().Rect().Place({0.5f, 0.7f}, {}, {180, 180});
    lumi::RtlText* name = AddText(root, "GameName", kGameName, 104, Hex("#fff6e0"));
    PlaceBand(name->GetObject(), 0.56f, 150);
}

}  // namespace

Object* BuildLoadingWindow(Object& parent) {
    Object* root = parent.CreateChild("LoadingWindow");
    root->Rect().Stretch();
    BuildBackdrop(*root);
    BuildTitle(*root);

    // Starts empty; the controller writes the first message through UpdateProgress.
    lumi::RtlText* status = AddText(*root, "StatusText", "", 36, Hex("#e6ddff"));
    PlaceBand(status->GetObject(), 0.3f, 70);

    lumi::Image* track = AddNamedImage(*root, "ProgressBar", "button:pill", Hex("#1b1436").WithAlpha(0.85f));
    track->GetObject().Rect().Place({0.5f, 0.24f}, {}, {540, 40});
    Object* fillArea = track->GetObject().CreateChild("FillArea");
    fillArea->Rect().Stretch({5, 5}, {5, 5});
    lumi::Image* fill = AddNamedImage(*fillArea, "Fill", "button:pill", Hex("#ffc857"));
    fill->GetObject().Rect().Stretch();
    auto* bar = track->GetObject().AddComponent<lumi::Slider>();
    // The bar only reports progress, so the player must not be able to drag it.
    bar->SetInteractable(false);
    // Fills from the right, matching the reading direction of the Persian text.
    bar->SetDirection(lumi::Slider::Direction::RightToLeft);
    bar->SetFillRect(&fill->GetObject().Rect());
    // Bar and label must start at zero, like the controller's two progress values: its Update does
    // nothing while those are equal, so it would not correct a different starting picture.
    bar->SetValueWithoutNotify(0);

    lumi::RtlText* percent = AddText(*root, "ProgressText", "0 %", 30, Hex("#fff6e0"));
    PlaceBand(percent->GetObject(), 0.19f, 50);

    root->AddComponent<LoadingWindowController>(status, bar, percent);
    root->AddComponent<SlideOutToBottom>();
    return root;
}
