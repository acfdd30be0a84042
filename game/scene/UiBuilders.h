#pragma once

#include <string>

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RtlText.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

// Small steps that the window and item templates share when they build their views in code.

// A child of a fixed size at a point of its parent (anchor and pivot both at `anchor`).
inline lumi::Object* AddChild(lumi::Object& parent, const std::string& name, lumi::Vec2 anchor, lumi::Vec2 at,
                              lumi::Vec2 size) {
    lumi::Object* child = parent.CreateChild(name);
    child->Rect().Place(anchor, at, size);
    return child;
}

// A picture on the object; it takes pointer hits only when asked to.
inline lumi::Image* AddImage(lumi::Object& object, const std::string& sprite, lumi::Color color,
                             bool hitTarget = false) {
    auto* image = object.AddComponent<lumi::Image>();
    image->SetSprite(sprite);
    image->SetColor(color);
    image->SetRaycastTarget(hitTarget);
    return image;
}

// A picture that fills a new child of the parent, inset on every side, in its own proportions.
inline lumi::Image* AddIcon(lumi::Object& parent, const std::string& name, const std::string& sprite,
                            float inset = 0) {
    lumi::Object* picture = parent.CreateChild(name);
    picture->Rect().Stretch({inset, inset}, {inset, inset});
    lumi::Image* image = AddImage(*picture, sprite, lumi::Color::White());
    image->SetPreserveAspect(true);
    return image;
}

// A one-line centred label that lets pointer hits through (RtlText for Persian, Text for plain).
template <class TextKind = lumi::RtlText>
TextKind* AddText(lumi::Object& object, int fontSize, lumi::Color color) {
    auto* text = object.AddComponent<TextKind>();
    text->SetFontSize(fontSize);
    text->SetColor(color);
    text->SetAlignment({lumi::HorizontalAlignment::Center, lumi::VerticalAlignment::Middle});
    text->SetWrapping(false);
    text->SetRaycastTarget(false);
    return text;
}

// A Persian label of a fixed size at a point of its parent, shrinking to fit.
inline lumi::RtlText* AddLabel(lumi::Object& parent, const std::string& name, lumi::Vec2 anchor,
                               lumi::Vec2 at, lumi::Vec2 size, int fontSize, lumi::Color color,
                               const std::string& text = "") {
    lumi::Object* object = AddChild(parent, name, anchor, at, size);
    lumi::RtlText* label = AddText(*object, fontSize, color);
    label->SetAutoSize(true);
    label->SetAutoSizeRange(fontSize / 2, fontSize);
    label->SetText(text);
    return label;
}

// A bar that fills from the right, as Persian reads, unless told otherwise: a "Background" pill
// and a "Fill" pill of the given colours, shown by a slider the player cannot drag.
lumi::Slider* AddProgressBar(lumi::Object& parent, const std::string& name, lumi::Vec2 anchor, lumi::Vec2 at,
                             lumi::Vec2 size, lumi::Color back, lumi::Color fill,
                             lumi::Slider::Direction direction = lumi::Slider::Direction::RightToLeft);

// A window over the screen, in the one shape the game's windows share: its root, stretched and
// named by its id, holds a "Dim" layer that takes every touch (so what lies under waits for the
// window), a soft "Shadow" and a rounded "Panel" of the given size at the centre.
struct WindowPanel {
    lumi::Object* root = nullptr;
    lumi::Object* panel = nullptr;
};
WindowPanel AddWindowPanel(lumi::Object& parent, const std::string& id, lumi::Vec2 size, lumi::Color panelColor,
                           lumi::Color dimColor = {0.08f, 0.04f, 0.14f, 0.62f});

// A panel's title, centred across its top and clear of the close button's corner; it shrinks to fit.
lumi::RtlText* AddWindowTitle(lumi::Object& panel, const std::string& text, int fontSize, lumi::Color color);
// The title on a ribbon over a light panel's top edge, with an optional picture at its right end.
lumi::RtlText* AddRibbonTitle(lumi::Object& panel, const std::string& text, float width,
                              const std::string& icon = "");
