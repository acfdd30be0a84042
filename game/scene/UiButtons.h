#pragma once

#include <string>

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/RtlText.h"
#include "game/scene/UiBuilders.h"

// A button built in code: a sprite that takes the taps and a centred Persian label on it (the
// label is returned through `label` when asked for). Anchor and pivot at `anchor`.
inline lumi::Button* AddLabelButton(lumi::Object& parent, const std::string& name, lumi::Vec2 anchor,
                                    lumi::Vec2 at, lumi::Vec2 size, const std::string& sprite,
                                    lumi::Color color, const std::string& text, int fontSize,
                                    lumi::Color textColor, lumi::RtlText** label = nullptr) {
    lumi::Object* object = AddChild(parent, name, anchor, at, size);
    AddImage(*object, sprite, color, true);
    lumi::Object* caption = object->CreateChild("Label");
    caption->Rect().Stretch({10, 2}, {10, 2});
    lumi::RtlText* written = AddText(*caption, fontSize, textColor);
    written->SetAutoSize(true);
    written->SetAutoSizeRange(fontSize / 2, fontSize);
    written->SetText(text);
    if (label)
        *label = written;
    auto* button = object->AddComponent<lumi::Button>();
    button->SetPressScale(0.94f);
    return button;
}

// A labelled button with a picture at its right end, read before the label; the label keeps
// clear of it.
lumi::Button* AddIconLabelButton(lumi::Object& parent, const std::string& name, lumi::Vec2 anchor, lumi::Vec2 at,
                                 lumi::Vec2 size, const std::string& sprite, lumi::Color color,
                                 const std::string& icon, const std::string& text, int fontSize,
                                 lumi::Color textColor, lumi::RtlText** label = nullptr);

// The round close button of a window, a red circle with a white cross, in the one place every
// window has it: the top left corner of its panel (or of its header, in a window that fills the
// screen), as Persian reads it last.
lumi::Button* AddCloseButton(lumi::Object& panel);
