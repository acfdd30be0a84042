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
