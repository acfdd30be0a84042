#pragma once

#include <map>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"
#include "engine/tween/TweenHandle.h"
#include "game/board/grid/GridPos.h"

class BoardView;
class InventoryManager;
class ItemControllerBase;

// Helps an idle player: every hintCheckInterval seconds it counts that much idle time, unless
// there was activity since the last check (a board change, a merge, an order completed); from
// idleTimeBeforeHint on, each check makes two identical items that could be merged pulse. The
// pair is the first two copies, in board order (column by column, top to bottom), of the first
// item id with a next level of which the board holds two, skipping ids some active order asks
// for and items that carry an effect other than dust. Activity stops the pulse at once, and so
// does the pulse's own end, so the hint comes back about every twelve seconds while the player
// waits. Stopping a pulse puts back only the views it pulsed, each at the scale it had.
//
// A component of the board screen; it reaches the board through the board manager's view and
// the order side through the board item counts.
class HintManager : public lumi::Component {
public:
    using Pair = std::pair<GridPos, GridPos>;

    float idleTimeBeforeHint = 10;
    float hintCheckInterval = 2;
    float pulseScale = 1.2f;

    // The last hint manager made.
    static HintManager* Instance() { return instance_.Get(); }

    // Activity: the idle count starts again and the pulse stops.
    void OnPlayerActivity();
    void ResetIdleTimer() { OnPlayerActivity(); }

    void CheckForMergeHints();
    std::vector<Pair> FindMergeablePairs() const;
    // Some active order asks for the item in the cell.
    bool IsItemInOrder(GridPos position) const;
    // The item in the cell carries an effect that is not dust (a bubble, frost, ...).
    bool HasNonDustEffect(GridPos position) const;
    void ShowHint(GridPos position);
    void ClearAllHints();
    void ShowHintsNow() { CheckForMergeHints(); }
    void ClearHints() { ClearAllHints(); }

    bool IsHinting(GridPos position) const;
    float IdleTime() const { return idleTimer; }

protected:
    void Awake() override { instance_ = this; }
    void Start() override;
    void OnDestroy() override;
    void AddListeners() override;
    void RemoveListeners() override;

private:
    struct Pulse {
        lumi::TweenHandle tween;
        lumi::Ref<ItemControllerBase> view;
        lumi::Vec2 restScale;
    };
    struct PositionOrder {
        bool operator()(GridPos a, GridPos b) const { return a.x != b.x ? a.x < b.x : a.y < b.y; }
    };

    lumi::Routine HintCheckRoutine();
    ItemControllerBase* ItemAt(GridPos position) const;
    BoardView* Board() const;

    static inline lumi::Ref<HintManager> instance_;
    std::map<GridPos, Pulse, PositionOrder> activeHints;
    float idleTimer = 0;
    bool isPlayerActive = false;
    lumi::Ref<BoardView> boardView;
    lumi::Ref<InventoryManager> inventoryManager;
    lumi::RoutineHandle checking;
};
