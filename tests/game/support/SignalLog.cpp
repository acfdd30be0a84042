/*
 * Turns board signals into text lines, so a test can compare what was raised, and in which order,
 * with plain strings. The constructor subscribes one lambda per signal, all appending to the same
 * list, and the destructor unsubscribes them. Only then filters that list by signal name.
 */
#include <algorithm>

#include "game/board/GameSignals.h"
#include "game/board/grid/BoardManagerSignals.h"
#include "game/board/items/ItemData.h"
#include "tests/game/support/BoardFixture.h"

namespace board_test {

using lumi::Signals;

// Every listener is registered under `this` as its key and also captures it, so a signal added
// here needs a matching RemoveListener in the destructor. Payloads become text on arrival, so the
// lines hold no pointers to items.
SignalLog::SignalLog() {
    Signals::Get<GameSignals::ItemCreatedSignal>().AddListener(
        this, [this](const std::string& id, int count) {
            lines_.push_back("ItemCreated(" + id + ", " + std::to_string(count) + ")");
        });
    Signals::Get<GameSignals::InventoryChangedSignal>().AddListener(
        this, [this] { lines_.push_back("InventoryChanged"); });
    Signals::Get<GameSignals::ItemMergedSignal>().AddListener(
        this, [this](const std::string& a, const std::string& b, const std::string& result) {
            lines_.push_back("ItemMerged(" + a + ", " + b + ", " + result + ")");
        });
    Signals::Get<GameSignals::ItemSelectedSignal>().AddListener(
        this, [this](ItemData* data, GridPos position) {
            // A selection signal may carry null data; it is logged as "none" with the position
            // still shown.
            lines_.push_back("ItemSelected(" + (data ? data->itemId : std::string("none")) + ", " +
                             position.ToString() + ")");
        });
    Signals::Get<GameSignals::UpdateSlotBackgroundsSignal>().AddListener(
        this, [this] { lines_.push_back("UpdateSlotBackgrounds"); });
    Signals::Get<GameSignals::ItemDragStateChangedSignal>().AddListener(
        this, [this](ItemControllerBase*, bool dragging) {
            // The item pointer is left out, so drags of different items give identical lines.
            lines_.push_back(std::string("ItemDragStateChanged(") + (dragging ? "true" : "false") + ")");
        });
    Signals::Get<ItemPlacedSignal>().AddListener(this, [this](GridPos position, const std::string& id) {
        lines_.push_back("ItemPlaced(" + position.ToString() + ", " + id + ")");
    });
    Signals::Get<MergeCompletedSignal>().AddListener(
        this, [this](const std::string& id) { lines_.push_back("MergeCompleted(" + id + ")"); });
    Signals::Get<GeneratorUsedSignal>().AddListener(
        this, [this](const std::string& id) { lines_.push_back("GeneratorUsed(" + id + ")"); });
}

// Without these removals a signal raised later would call a lambda whose captured log is gone.
SignalLog::~SignalLog() {
    Signals::Get<GameSignals::ItemCreatedSignal>().RemoveListener(this);
    Signals::Get<GameSignals::InventoryChangedSignal>().RemoveListener(this);
    Signals::Get<GameSignals::ItemMergedSignal>().RemoveListener(this);
    Signals::Get<GameSignals::ItemSelectedSignal>().RemoveListener(this);
    Signals::Get<GameSignals::UpdateSlotBackgroundsSignal>().RemoveListener(this);
    Signals::Get<GameSignals::ItemDragStateChangedSignal>().RemoveListener(this);
    Signals::Get<ItemPlacedSignal>().RemoveListener(this);
    Signals::Get<MergeCompletedSignal>().RemoveListener(this);
    Signals::Get<GeneratorUsedSignal>().RemoveListener(this);
}

std::vector<std::string> SignalLog::Only(std::initializer_list<std::string> names) const {
    std::vector<std::string> kept;
    for (const std::string& line : lines_) {
        // The name ends at the first parenthesis: "MergeCompleted(a_2)" gives "MergeCompleted".
        // For a line without one, such as "InventoryChanged", find returns npos and substr keeps
        // the whole line. Names must match in full, so "Item" selects nothing.
        const std::string name = line.substr(0, line.find('('));
        if (std::find(names.begin(), names.end(), name) != names.end())
            kept.push_back(line);
    }
    return kept;
}

}  // namespace board_test
