#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "game/board/grid/GridPos.h"

class BoardManager;
class BoardSlot;
class InventoryButton;

// The on-screen grid: builds and lays out the cells, holds the selection frame, maps screen
// points to cells and, once built, either waits for the saved board or lays out a new one.
class BoardView : public lumi::Component {
public:
    // Templates: each builds its objects under the parent and returns what it made.
    using ObjectTemplate = std::function<lumi::Object*(lumi::Object& parent)>;
    using SlotTemplate = std::function<BoardSlot*(lumi::Object& parent)>;

    ObjectTemplate selectedIndicatorPrefab;
    SlotTemplate slotPrefab;
    // The game's board; a saved board of other dimensions is not this game's.
    static constexpr int kStandardWidth = 7;
    static constexpr int kStandardHeight = 9;

    int width = kStandardWidth;
    int height = kStandardHeight;
    lumi::Color _light = lumi::Color::White();
    lumi::Color _dark = lumi::Color::White();
    // Lays out a board for a player with no save; none until the first board exists.
    std::function<void(BoardManager&)> boardInitializer;
    // Where a dragged item is released to keep it in the inventory; none: items cannot be stored.
    lumi::Ref<InventoryButton> _inventoryButton;

    int Width() const { return width; }
    int Height() const { return height; }
    bool IsInitialized() const { return isInitialized; }

    // Builds the grid once (again only after ResetBoard).
    void Initialize(BoardManager* boardManager);
    void ResetBoard();

    BoardSlot* GetSlot(GridPos position) const;
    bool IsPositionValid(GridPos position) const;
    // The cell's world position; (0, 0) when there is no such cell.
    lumi::Vec2 GetWorldPosition(GridPos position) const;
    // The cell under a screen point. Each cell owns its rectangle and half the gaps around it;
    // points off the board go to the nearest edge cell.
    GridPos GetGridPosition(lumi::Vec2 screenPoint) const;

    void SelectSlot(BoardSlot* slot);
    void DeselectSlot();
    lumi::Object* SelectionFrame() const { return indicator.Get(); }
    void UpdateAllSlotHighlights();

    // The save system has applied the saved board.
    void OnBoardDataLoadComplete();
    void OnBoardDataLoaded();

    int GetSlotCount() const;
    // The first free neighbour: above, left, right, below.
    std::optional<GridPos> FindEmptyAdjacentPosition(GridPos position) const;

protected:
    void AddListeners() override;
    void RemoveListeners() override;

private:
    void ClearExistingSlots();
    void CreateSlots(BoardManager* boardManager);
    void SetUpGridLayout();
    void CalculateSlotSize();
    void CheckAndSetupBoard();
    void SetupFirstTimeBoard();
    void SetupFirstTimeBoardDelayed();
    void ForceSaveAfterSetup();
    // Where the columns (axis 0) or rows (axis 1, from the top) meet, in the board's local space.
    std::vector<float> CellBoundaries(int axis) const;

    std::vector<lumi::Ref<BoardSlot>> slots;  // [x * height + y]; empty until built
    bool isInitialized = false;
    int setupCall = -1;  // the pending first-board layout or its save, -1 none
    lumi::Ref<lumi::Object> indicator;
    lumi::Ref<BoardManager> boardManagerRef;
};
