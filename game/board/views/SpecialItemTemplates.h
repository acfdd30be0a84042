#pragma once

#include <string>

#include "engine/core/Object.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"

namespace lumi {
class TextBase;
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

    // Gives the manager these templates and those of the special items.
    static void Assign(BoardManager& manager);

    // The item view's own object: its picture (the view sets the sprite), its opacity group and
    // the view.
    template <class View>
    static View* MakeItem(lumi::Object& parent, const std::string& name) {
        lumi::Object* item = parent.CreateChild(name);
        auto* image = item->AddComponent<lumi::Image>();
        image->SetPreserveAspect(true);
        item->AddComponent<lumi::CanvasGroup>();
        return item->AddComponent<View>();
    }
    // A slow rise of golden sparkles around the item.
    static lumi::Object* AddSparkles(lumi::Object& item);
    // A hidden holder stretched over the item with a dark ring that empties with a countdown and
    // the seconds over it, in Persian digits or as written.
    struct Countdown {
        lumi::Image* ring = nullptr;
        lumi::TextBase* seconds = nullptr;
    };
    static Countdown AddCountdown(lumi::Object& item, int fontSize, bool persianDigits);
};
