#pragma once

namespace lumi {
class Object;
}  // namespace lumi

class DialogueUI;

// The dialogue window's views, built in code: a dimmed screen that takes every touch, the panel
// at the bottom with the typed line, the speaker's name plate and breathing picture standing on
// its top edge at the right, the continue button at its bottom left, the answers stacked above
// it, and the skip-all button at the top right of the screen.
class DialogueWindowTemplate {
public:
    static lumi::Object* Build(lumi::Object& parent);
    // One answer button under the parent (the panel's answer template).
    static lumi::Object* ChoiceButton(lumi::Object& parent);
};
