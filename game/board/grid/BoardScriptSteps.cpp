#include "game/board/grid/BoardScriptSteps.h"

#include <optional>
#include <string>

#include "engine/app/ScriptCommands.h"
#include "engine/core/Math.h"
#include "game/board/grid/BoardManager.h"
#include "game/board/grid/BoardView.h"

namespace {

using lumi::ScriptContext;
using lumi::ScriptLine;

// The centre of the cell named by two integer arguments; none, with the line's error, when the
// board has no such cell.
std::optional<lumi::Vec2> CellCentre(ScriptContext& context, const ScriptLine& line, size_t index) {
    const GridPos cell{static_cast<int>(*line.Integer(index)), static_cast<int>(*line.Integer(index + 1))};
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

}  // namespace

void BoardScriptSteps::Register() {
    lumi::ScriptCommands::Register("tap-cell", "tap-cell X Y", TapCell);
    lumi::ScriptCommands::Register("drag-cell", "drag-cell X1 Y1 X2 Y2 [FRAMES]", DragCell);
}
