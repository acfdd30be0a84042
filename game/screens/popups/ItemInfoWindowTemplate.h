#pragma once

namespace lumi {
class Object;
}  // namespace lumi

class InfoSlot;

// The item-info window's look, built in code: the item's name on the title ribbon, its
// description, the chain row that scrolls sideways (the root on the right, arrows pointing
// left, as Persian reads), and below it either the generator that makes the item or the
// items a generator makes.
struct ItemInfoWindowTemplate {
    static lumi::Object* Build(lumi::Object& parent);
    static InfoSlot* Slot(lumi::Object& parent);
    static lumi::Object* Arrow(lumi::Object& parent);
};
