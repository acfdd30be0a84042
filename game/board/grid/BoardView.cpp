/*
 * Owns the grid of cells and translates between grid positions, cells and points on the screen.
 * Initialize creates and sizes the cells, makes the hidden selection frame and then either leaves
 * the board to the save system or schedules the first board. ResetBoard undoes this so that
 * Initialize can run again. The slots list is stored column by column and is empty until the cells
 * are created, which the lookups allow for. The pending step of the first setup is held in
 * setupCall.
 */
#include "game/board/grid/BoardView.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/routine/DelayedCalls.h"
#include "engine/signal/Signal.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"
#include "game/board/GameSignals.h"
#include "game/board/grid/BoardManager.h"
#include "game/board/grid/BoardSlot.h"
#include "game/board/views/ItemControllerBase.h"
#include "game/orders/InventoryManager.h"
#include "game/storage/save/GameSaveSystem.h"

using lumi::Log;
using lumi::Vec2;

namespace {

// std::to_string writes six decimals, so 80 arrives as "80.000000". Stripping zeros stops at the
// point, which keeps the zero of 80, and then the point goes too; 92.5 stays "92.5".
std::string SizeText(Vec2 size) {
    auto number = [](float v) {
        std::string text = std::to_string(v);
        text.erase(text.find_last_not_of('0') + 1);
        if (text.back() == '.')
            text.pop_back();
        return text;
    };
    std::string text = "(";
    text.append(number(size.x)).append(", ").append(number(size.y)).append(")");
    return text;
}

}  // namespace

void BoardView::Initialize(BoardManager* boardManager) {
    // A second call would destroy cells that may hold items, so it is refused until ResetBoard
    // clears the flag.
    if (isInitialized) {
        Log::Warning("BoardView already initialized!");
        return;
    }
    boardManagerRef = boardManager;
    ClearExistingSlots();
    CreateSlots(boardManager);
    // The cells hear what the rest of the opening sends.
    GetScene().AddNewListeners();
    // Without a cell template there are no slots. The flag then stays false, so the board does not
    // count as ready and Initialize can be called again.
    if (slots.empty())
        return;
    if (selectedIndicatorPrefab) {
        // The frame starts out hidden under the first cell; SelectSlot moves it to the chosen one.
        indicator = selectedIndicatorPrefab(slots.front()->GetObject());
        if (indicator)
            indicator->SetActive(false);
    }
    isInitialized = true;
    Log::Info("BoardView initialized with " + std::to_string(width) + "x" + std::to_string(height) + " grid");
    // Comes after the flag is set, because the first-time path places items on a board that must
    // already be usable.
    CheckAndSetupBoard();
}

void BoardView::AddListeners() {
    lumi::Signals::Get<GameSignals::InventoryRefreshedSignal>().AddListener(
        this, [this] { UpdateAllSlotHighlights(); });
    lumi::Signals::Get<OrderRequirementsChangedSignal>().AddListener(this,
                                                                     [this] { UpdateAllSlotHighlights(); });
}

void BoardView::RemoveListeners() {
    lumi::Signals::Get<GameSignals::InventoryRefreshedSignal>().RemoveListener(this);
    lumi::Signals::Get<OrderRequirementsChangedSignal>().RemoveListener(this);
}

// Does not build a new grid: the board has no cells until Initialize is called again.
void BoardView::ResetBoard() {
    isInitialized = false;
    // A first board still to come would land on the new grid as well.
    lumi::DelayedCalls::Cancel(setupCall);
    ClearExistingSlots();
}

void BoardView::ClearExistingSlots() {
    lumi::Object& self = GetObject();
    // Counting down keeps the remaining indices valid even if a destroyed child leaves the list at
    // once. The selection frame lies under a cell and goes with it, so its reference is dropped as
    // well.
    for (int i = self.ChildCount() - 1; i >= 0; --i)
        lumi::Object::Destroy(self.Child(i));
    slots.clear();
    indicator.Reset();
}

void BoardView::CreateSlots(BoardManager* boardManager) {
    if (!slotPrefab) {
        Log::Error("BoardView: slotPrefab is not assigned!");
        return;
    }
    // Entries start as null, so a position for which the template returns no cell stays null and
    // GetSlot reports it as missing.
    slots.assign(static_cast<size_t>(width) * height, nullptr);
    SetUpGridLayout();
    // Rows are the outer loop because the layout places children in creation order, left to right
    // and then down. Swapping the loops would show cells at the wrong places.
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            BoardSlot* slot = slotPrefab(GetObject());
            if (!slot)
                continue;
            slot->Initialize({x, y}, boardManager, _light, _dark);
            slot->GetObject().SetName("Slot_" + std::to_string(x) + "_" + std::to_string(y));
            // Storage runs by column, unlike creation: with a height of 9, cell (2, 3) is at 2 * 9
            // + 3 = 21. GetSlot uses the same formula, so the two must change together.
            slots[static_cast<size_t>(x) * height + y] = slot;
        }
    }
    Log::Info("Created " + std::to_string(width * height) + " board slots");
    CalculateSlotSize();
}

void BoardView::SetUpGridLayout() {
    auto* grid = GetObject().GetComponent<lumi::GridLayoutGroup>();
    if (!grid) {
        Log::Warning("BoardView: GridLayoutGroup component not found");
        return;
    }
    grid->SetStartCorner(lumi::GridLayoutGroup::Corner::UpperLeft);
    grid->SetStartAxis(lumi::GridLayoutGroup::Axis::Horizontal);
    grid->SetConstraint(lumi::GridLayoutGroup::Constraint::FixedColumnCount);
    grid->SetConstraintCount(width);
}

void BoardView::CalculateSlotSize() {
    const Vec2 size = Rect().Size();
    auto* grid = GetObject().GetComponent<lumi::GridLayoutGroup>();
    // The gaps and padding of the grid are taken off first, so the cells fill the board exactly.
    const Vec2 spacing = grid ? grid->Spacing() : Vec2{};
    const lumi::RectOffset padding = grid ? grid->Padding() : lumi::RectOffset{};
    // With 7 columns, gaps of 6 and no padding, a board 596 wide gives (596 - 36) / 7 = 80. Width
    // and height are worked out separately, so cells are square only if the board's proportions
    // make them so.
    const Vec2 cell{(size.x - padding.Horizontal() - spacing.x * (width - 1)) / width,
                    (size.y - padding.Vertical() - spacing.y * (height - 1)) / height};
    if (grid)
        grid->SetCellSize(cell);
    for (const auto& slot : slots) {
        if (slot)
            slot->Rect().SetSizeDelta(cell);
    }
    // Lays the cells out now, so that their positions can be read and items seated as soon as
    // Initialize is done.
    lumi::LayoutRebuilder::ForceRebuildLayoutImmediate(Rect());
    Log::Info("Set slot size to: " + SizeText(cell));
}

void BoardView::CheckAndSetupBoard() {
    GameSaveSystem* save = GameSaveSystem::Instance();
    // Exactly one source fills the board. Starting the first-time setup beside an existing save
    // would put its items on cells the saved ones need.
    if (save && save->HasSaveFile()) {
        Log::Info("Existing save file found - waiting for save system to load board data");
        return;
    }
    SetupFirstTimeBoard();
}

void BoardView::SetupFirstTimeBoard() {
    lumi::Ref<BoardView> self(this);
    // The handle is kept so that ResetBoard can cancel the call; the Ref covers the view being
    // destroyed before it runs.
    setupCall = lumi::DelayedCalls::After(
        0.1f,
        [self] {
            if (self)
                self->SetupFirstTimeBoardDelayed();
        },
        &GetObject());
}

void BoardView::SetupFirstTimeBoardDelayed() {
    Log::Info("Setting up board for first time player");
    if (boardInitializer && boardManagerRef)
        boardInitializer(*boardManagerRef);
    else
        Log::Error("SimpleBoardInitializer is not assigned!");
    if (GameSaveSystem::Instance()) {
        lumi::Ref<BoardView> self(this);
        // The first call has already fired, so its handle can be reused, and ResetBoard then
        // cancels a pending save as well. Without a save system no save is scheduled.
        setupCall = lumi::DelayedCalls::After(
            0.5f,
            [self] {
                if (self)
                    self->ForceSaveAfterSetup();
            },
            &GetObject());
    }
}

void BoardView::ForceSaveAfterSetup() {
    GameSaveSystem* save = GameSaveSystem::Instance();
    if (save && save->SaveGame())
        Log::Info("First time board setup saved");
}

void BoardView::OnBoardDataLoadComplete() {
    Log::Info("Board data loaded - skipping first time setup");
}

void BoardView::OnBoardDataLoaded() {
    Log::Info("Board data loaded from save file");
}

// Tests the range only: a valid position may still have no cell, for instance before CreateSlots
// has run.
bool BoardView::IsPositionValid(GridPos position) const {
    return position.x >= 0 && position.y >= 0 && position.x < width && position.y < height;
}

// Null means a position off the board, a grid not yet built, or a cell that was never made or is
// gone. Callers have to test for it.
BoardSlot* BoardView::GetSlot(GridPos position) const {
    if (!IsPositionValid(position) || slots.empty())
        return nullptr;
    return slots[static_cast<size_t>(position.x) * height + position.y].Get();
}

Vec2 BoardView::GetWorldPosition(GridPos position) const {
    BoardSlot* slot = GetSlot(position);
    // A missing cell gives the zero vector, which looks like an ordinary position, so callers that
    // must tell the difference check GetSlot first.
    return slot ? slot->Rect().Position() : Vec2{};
}

// Returns one value fewer than there are cells, each midway between two neighbouring centres in
// the board's local space. Cells of 80 with gaps of 6 have centres 86 apart, so a boundary lies 43
// from both, in the middle of the gap. Column values rise with the index, while row values fall
// because row 0 is at the top.
std::vector<float> BoardView::CellBoundaries(int axis) const {
    const int count = axis == 0 ? width : height;
    const lumi::Rect board = Rect().GetRect();
    std::vector<float> centres;
    for (int i = 0; i < count; ++i) {
        BoardSlot* slot = axis == 0 ? GetSlot({i, 0}) : GetSlot({0, i});
        if (slot) {
            const Vec2 local = slot->Rect().LocalPosition();
            centres.push_back(axis == 0 ? local.x : local.y);
        } else {
            // Before the cells exist, the board is split evenly (rows from the top).
            centres.push_back(axis == 0 ? board.x + board.width * (i + 0.5f) / count
                                        : board.y + board.height * (1 - (i + 0.5f) / count));
        }
    }
    std::vector<float> boundaries;
    for (int i = 0; i + 1 < count; ++i)
        boundaries.push_back((centres[i] + centres[i + 1]) / 2);
    return boundaries;
}

// Counts the boundaries passed: a point to the right of two column boundaries is in column 2, and
// one below three row boundaries is in row 3. Points in a gap go to the nearer cell and points
// outside the board to the nearest edge cell. A point that cannot be converted gives (0, 0), the
// same answer as the first cell.
GridPos BoardView::GetGridPosition(Vec2 screenPoint) const {
    Vec2 local;
    if (!Rect().ScreenPointToLocal(screenPoint, local))
        return {0, 0};
    // A point on a boundary belongs to the cell to its right, or above it, as the right and top
    // edges of the board belong to the last column and the first row.
    int column = 0;
    for (float boundary : CellBoundaries(0)) {
        if (local.x >= boundary)
            ++column;
    }
    int row = 0;
    for (float boundary : CellBoundaries(1)) {
        if (local.y < boundary)
            ++row;
    }
    return {std::clamp(column, 0, width - 1), std::clamp(row, 0, height - 1)};
}

void BoardView::SelectSlot(BoardSlot* slot) {
    if (!indicator || !slot)
        return;
    indicator->SetActive(false);
    // The frame becomes a child of the cell, so it follows the cell and is destroyed with it.
    indicator->Rect().SetParent(&slot->GetObject(), false);
    indicator->Rect().SetLocalPosition({0, 0});
    indicator->SetActive(true);
}

void BoardView::DeselectSlot() {
    if (indicator)
        indicator->SetActive(false);
}

void BoardView::UpdateAllSlotHighlights() {
    if (slots.empty())
        return;
    for (int x = 0; x < width; ++x) {
        for (int y = 0; y < height; ++y) {
            if (BoardSlot* slot = GetSlot({x, y}))
                slot->UpdateHighlight();
        }
    }
}

// Counts grid positions, including one whose cell could not be made.
int BoardView::GetSlotCount() const {
    return slots.empty() ? 0 : width * height;
}

std::optional<GridPos> BoardView::FindEmptyAdjacentPosition(GridPos position) const {
    // The order decides which free cell wins: above, left, right, below. From the corner (0, 0)
    // the first two are off the board, GetSlot returns null for them, and (1, 0) is tried next.
    // Diagonal cells are not considered.
    const GridPos neighbours[] = {{position.x, position.y - 1},
                                  {position.x - 1, position.y},
                                  {position.x + 1, position.y},
                                  {position.x, position.y + 1}};
    for (GridPos next : neighbours) {
        BoardSlot* slot = GetSlot(next);
        if (slot && !slot->CurrentItem())
            return next;
    }
    return std::nullopt;
}
