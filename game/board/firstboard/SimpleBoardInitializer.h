#pragma once

#include <map>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/board/firstboard/UnlockLevelItemGroup.h"
#include "game/board/grid/GridPos.h"
#include "game/orders/dialogue/DialogueConversation.h"

class BoardManager;
class BoardSlot;
class BoardView;
class DustCoverEffectConfig;
class DustEffectConfig;
class FirstBoardConfig;
class ItemData;

// Lays out a new player's first board: one cell near the middle stays empty with all eight
// neighbours free, and the groups of items are placed outward from it in the order of their
// unlock levels, higher levels kept further away (by Manhattan distance from the empty cell).
// Dusty groups get dust on each item, and from dustCoverStartLevel on a dust cover as well. The
// welcome prizes go onto the prize stack. It lives on the board view's object; the view runs it
// for a player without a save.
class SimpleBoardInitializer : public lumi::Component {
public:
    int boardWidth = 7;  // the size this layout is made for, separate from the board view's
    int boardHeight = 9;
    GridPos emptySlotPosition{3, 4};
    std::vector<UnlockLevelItemGroup> unlockLevelGroups;
    DustEffectConfig* dustConfig = nullptr;
    DustCoverEffectConfig* dustCoverConfig = nullptr;
    int dustCoverStartLevel = 2;
    std::vector<ItemData*> welcomePrizes;
    ConversationPtr welcomeDialogue;  // none: the opening dialogue "Merge_Beginning"

    // Adds an initializer with this content to the view's object and makes it the view's
    // first-board layout. Without content the board is left empty (logged).
    static SimpleBoardInitializer* AttachTo(BoardView& view, const FirstBoardConfig* content);

    // Takes the content's settings, then checks them.
    void ApplyConfig(const FirstBoardConfig& content);
    // Sizes of at least 1, the empty cell on the board, unlock levels of at least 1.
    void ValidateSettings();

    // Binds the board and builds the position maps, each distance in a new random order.
    void Initialize(BoardManager* manager);
    void SetupInitialBoard();

    // The cells that may receive an item, and the same cells by distance from the empty cell.
    const std::vector<GridPos>& AvailablePositions() const { return availablePositions; }
    const std::map<int, std::vector<GridPos>>& PositionsByDistance() const { return positionsByDistance; }
    // The group's candidates: every distance from its minimum up, nearest first, without the
    // used cells.
    std::vector<GridPos> GetAvailablePositionsForLevel(int unlockLevel,
                                                       const std::vector<GridPos>& usedPositions) const;
    static int GetMinDistanceForLevel(int level);
    int GetDistanceFromCenter(GridPos cell) const;
    // In the 3 x 3 block around the empty cell, the empty cell included.
    bool IsAdjacentToEmptySlot(GridPos cell) const;
    bool IsEmptySlot(GridPos cell) const { return cell == emptySlotPosition; }
    GridPos GetEmptySlotPosition() const { return emptySlotPosition; }

    // Developer aids.
    // Opens the dialogue window with the welcome dialogue; nothing when there is none.
    void ShowWelcomeDialogue() const;
    // The dust and the dust cover of the item in the cell, each when present.
    void RemoveDustFromItem(GridPos cell);
    // Cells whose item has dust or a dust cover.
    std::vector<GridPos> GetDustedItemPositions() const;
    void DebugClearAllDust();

private:
    void InitializePositionMaps();
    void ClearExistingItems();
    void PlaceItemsByUnlockLevel();
    void ApplyDustEffectToPosition(GridPos cell);
    void ApplyDustCoverEffectToPosition(GridPos cell);
    void AddWelcomePrizes();
    BoardSlot* GetSlot(GridPos cell) const;

    lumi::Ref<BoardManager> boardManager;
    std::vector<GridPos> availablePositions;
    std::map<int, std::vector<GridPos>> positionsByDistance;
};
