#include "game/board/grid/BoardScriptSteps.h"

#include <optional>
#include <string>
#include <vector>

#include "engine/app/ScriptCommands.h"
#include "engine/core/Math.h"
#include "game/board/grid/BoardManager.h"
#include "game/board/grid/BoardView.h"
#include "game/board/items/ItemData.h"
#include "game/board/items/ItemDatabase.h"
#include "game/board/views/ItemControllerBase.h"

namespace {

using lumi::ScriptContext;
using lumi::ScriptLine;

// The centre of the cell named by two integer arguments; none, with the line's error, when the
// board has no such cell.
std::optional<lumi::Vec2> CellCentre(ScriptContext& context, const ScriptLine& line, size_t index) {
    const GridPos cell{*line.Integer(index), *line.Integer(index + 1)};
    BoardManager* board = BoardManager::Instance();
    BoardView* view = board ? board->boardView.Get() : nullptr;
    if (!view || !view->GetSlot(cell)) {
        context.Error("no board cell at " + cell.ToString() + "; skipped");
        return std::nullopt;
    }
    return view->GetWorldPosition(cell);
}

bool AllIntegers(const ScriptLine& line, size_t count) {
    for (size_t i = 0; i < count; ++i) {
        if (!line.Integer(i))
            return false;
    }
    return true;
}

// Plays the screen step of that name with the cells' centres in place of the cells.
bool PlayOnScreen(ScriptContext& context, const ScriptLine& line, const char* step, size_t cells) {
    ScriptLine screen = line;
    screen.command = step;
    screen.args.clear();
    for (size_t i = 0; i < cells; ++i) {
        const std::optional<lumi::Vec2> centre = CellCentre(context, line, 2 * i);
        if (!centre)
            return true;
        screen.args.push_back(std::to_string(centre->x));
        screen.args.push_back(std::to_string(centre->y));
    }
    for (size_t i = 2 * cells; i < line.args.size(); ++i)
        screen.args.push_back(line.args[i]);
    const lumi::ScriptCommand* command = lumi::ScriptCommands::Find(step);
    return command && command->handler(context, screen);
}

bool TapCell(ScriptContext& context, const ScriptLine& line) {
    if (line.args.size() != 2 || !AllIntegers(line, 2))
        return false;
    return PlayOnScreen(context, line, "tap", 1);
}

bool DragCell(ScriptContext& context, const ScriptLine& line) {
    if ((line.args.size() != 4 && line.args.size() != 5) || !AllIntegers(line, line.args.size()))
        return false;
    return PlayOnScreen(context, line, "drag", 2);
}

// The board's items of that id, column by column.
std::vector<ItemControllerBase*> ItemsOf(const std::string& itemId) {
    std::vector<ItemControllerBase*> items;
    if (BoardManager* board = BoardManager::Instance()) {
        for (ItemControllerBase* item : board->GetAllItems()) {
            if (item->GetItemData() && item->GetItemData()->itemId == itemId)
                items.push_back(item);
        }
    }
    return items;
}

// Plays a cell step on the cells of the items, as if the line had named them.
bool PlayOnItems(ScriptContext& context, const ScriptLine& line, const char* step,
                 const std::vector<ItemControllerBase*>& items) {
    ScriptLine cells = line;
    cells.command = step;
    cells.args.clear();
    for (const ItemControllerBase* item : items) {
        cells.args.push_back(std::to_string(item->GetBoardPosition().x));
        cells.args.push_back(std::to_string(item->GetBoardPosition().y));
    }
    const lumi::ScriptCommand* command = lumi::ScriptCommands::Find(step);
    return command && command->handler(context, cells);
}

bool TapItem(ScriptContext& context, const ScriptLine& line) {
    if (line.args.size() != 1)
        return false;
    const std::vector<ItemControllerBase*> items = ItemsOf(line.args[0]);
    if (items.empty()) {
        context.Error("no " + line.args[0] + " on the board; skipped");
        return true;
    }
    return PlayOnItems(context, line, "tap-cell", {items.front()});
}

// The first item of the id dragged onto the first other one it merges with, two items free of
// effects first (a merge that makes the next item), else any pair that merges.
bool MergeItem(ScriptContext& context, const ScriptLine& line) {
    if (line.args.size() != 1)
        return false;
    const std::vector<ItemControllerBase*> items = ItemsOf(line.args[0]);
    for (bool freeOnly : {true, false}) {
        for (ItemControllerBase* dragged : items) {
            for (ItemControllerBase* target : items) {
                const bool free = !dragged->HasEffects() && !target->HasEffects();
                if ((free || !freeOnly) && dragged->CanMergeWith(*target))
                    return PlayOnItems(context, line, "drag-cell", {dragged, target});
            }
        }
    }
    context.Error("no two " + line.args[0] + " on the board merge; skipped");
    return true;
}

// A new item of that id on a free cell, placed as a loaded board places it (no flight, no energy).
bool PlaceItem(ScriptContext& context, const ScriptLine& line) {
    if (line.args.size() != 3 || !line.Integer(1) || !line.Integer(2))
        return false;
    BoardManager* board = BoardManager::Instance();
    ItemData* item = ItemDatabase::Find(line.args[0]);
    const GridPos cell{static_cast<int>(*line.Integer(1)), static_cast<int>(*line.Integer(2))};
    if (!board || !item) {
        context.Error("no item " + line.args[0] + "; skipped");
        return true;
    }
    if (!board->IsPositionEmpty(cell)) {
        context.Error("no free board cell at " + cell.ToString() + "; skipped");
        return true;
    }
    board->SpawnItem(item, cell);
    return true;
}

// The item on the cell wrapped in a bubble, as a lucky merge brings one.
bool BubbleCell(ScriptContext& context, const ScriptLine& line) {
    if (line.args.size() != 2 || !AllIntegers(line, 2))
        return false;
    BoardManager* board = BoardManager::Instance();
    const GridPos cell{static_cast<int>(*line.Integer(0)), static_cast<int>(*line.Integer(1))};
    ItemControllerBase* item = board ? board->GetItem(cell) : nullptr;
    if (!item) {
        context.Error("no item at " + cell.ToString() + "; skipped");
        return true;
    }
    board->ApplyBubbleEffectToItem(item, board->GetBubbleEffectConfig());
    return true;
}

}  // namespace

void BoardScriptSteps::Register() {
    lumi::ScriptCommands::Register("tap-cell", "tap-cell X Y", TapCell);
    lumi::ScriptCommands::Register("drag-cell", "drag-cell X1 Y1 X2 Y2 [FRAMES]", DragCell);
    lumi::ScriptCommands::Register("tap-item", "tap-item ITEM_ID", TapItem);
    lumi::ScriptCommands::Register("merge-item", "merge-item ITEM_ID", MergeItem);
    lumi::ScriptCommands::Register("place-item", "place-item ITEM_ID X Y", PlaceItem);
    lumi::ScriptCommands::Register("bubble-cell", "bubble-cell X Y", BubbleCell);
}
