#pragma once

namespace lumi {
class Object;
}  // namespace lumi

class BoardManager;
class ItemControllerBase;

// The views of generators, limited generators, locked cells and obstacles, built in code: the
// item's picture with the overlays, badges and texts their views draw on.
class SpecialItemTemplates {
public:
    // Sparkles while ready, a count badge, and a ring that empties with the countdown of a rest.
    static ItemControllerBase* Generator(lumi::Object& parent);
    // A generator without the count badge, with a badge of the uses left and a veil when empty.
    static ItemControllerBase* LimitedGenerator(lumi::Object& parent);
    // The placeholder's picture under a lock, with the level it names.
    static ItemControllerBase* LockedSlot(lumi::Object& parent);
    static ItemControllerBase* Obstacle(lumi::Object& parent);

    // Gives the manager these four templates.
    static void Assign(BoardManager& manager);
};
