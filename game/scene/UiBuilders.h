#pragma once

#include <string>

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RtlText.h"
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
