#pragma once

namespace lumi {
class Object;
}  // namespace lumi

class BoardManager;
class ItemControllerBase;
class SpecialItemView;

// The views of the special items, built in code: the item's picture with a status badge under
// it, and what each one shows of its state (a countdown ring, the held item, the uses left).
class SpecialItemViewTemplates {
public:
    // A countdown ring while working, the input (then the output) in a corner, sparkles while idle.
    static ItemControllerBase* Transmuter(lumi::Object& parent);

    // A countdown ring while it holds an item, that item in a corner.
    static ItemControllerBase* GarbageBin(lumi::Object& parent);
    // A countdown ring and the price while it holds a sold item, that item in a corner.
    static ItemControllerBase* MarketStall(lumi::Object& parent);
    // The time until the next freeze in its badge, a frosty veil in the last hour.
    static ItemControllerBase* Home(lumi::Object& parent);
    // The uses left in a badge while any are left, sparkles while closed, a dim veil once opened.
    static ItemControllerBase* TreasureChest(lumi::Object& parent);

    // Gives the manager these templates.
    static void Assign(BoardManager& manager);

private:
    // The countdown ring, the preview and the status badge of a machine that holds an item.
    template <class View>
    static View* Holder(lumi::Object& parent, const char* name);
    // The badge under the picture that the view writes its state in.
    static void AddStatusBadge(SpecialItemView& view);
    // The small picture of the held item in the top corner.
    static void AddPreview(SpecialItemView& view);
};
