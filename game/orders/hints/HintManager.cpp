/*
 * Drives the idle hint from two sides: a routine that wakes at a fixed interval and adds up idle
 * time, and board signals that reset it. Once enough time has gathered, CheckForMergeHints takes
 * candidates from FindMergeablePairs, drops the unsuitable ones and hands two cells to ShowHint.
 * Running pulses are kept in activeHints with their view and resting scale, so ClearAllHints can
 * undo them without asking the board again. Activity and the end of a pulse both go through
 * OnPlayerActivity, which starts the next countdown.
 */
#include "game/orders/hints/HintManager.h"

#include <string>
#include <unordered_map>

#include "engine/app/Application.h"
#include "engine/core/Object.h"
#include "engine/routine/Waits.h"
#include "engine/signal/Signal.h"
#include "engine/tween/Ease.h"
#include "engine/tween/LoopType.h"
#include "engine/tween/RectTweens.h"
#include "engine/ui/RectTransform.h"
#include "game/board/GameSignals.h"
#include "game/board/grid/BoardManager.h"
#include "game/board/grid/BoardView.h"
#include "game/board/items/ItemData.h"
#include "game/board/views/ItemControllerBase.h"
#include "game/effects/dust/DustEffect.h"
#include "game/orders/InventoryManager.h"
#include "game/scene/DevCommands.h"

using lumi::Signals;

namespace {

constexpr float kPulseLeg = 0.15f;  // out, back, out, back
constexpr int kPulseRoundTrips = 2;

}  // namespace

void HintManager::Start() {
    Board();
    inventoryManager = InventoryManager::Instance();
    checking = StartRoutine(HintCheckRoutine());
    if (lumi::Application::IsDevMode())
        DevCommands::Register("Debug: Show Hints Now", DevCommands::Bound(this, &HintManager::ShowHintsNow));
}

// The routine is stopped first so that no check can start a new pulse after the scales have been
// put back.
void HintManager::OnDestroy() {
    StopRoutine(checking);
    ClearAllHints();
}

void HintManager::AddListeners() {
    Signals::Get<GameSignals::InventoryChangedSignal>().AddListener(this, [this] { OnPlayerActivity(); });
    Signals::Get<GameSignals::ItemMovedSignal>().AddListener(this, [this] { OnPlayerActivity(); });
    Signals::Get<GameSignals::ItemMergedSignal>().AddListener(
        this, [this](const std::string&, const std::string&, const std::string&) { OnPlayerActivity(); });
    Signals::Get<GameSignals::OrderCompletedSignal>().AddListener(
        this, [this](const std::shared_ptr<Order>&) { OnPlayerActivity(); });
}

void HintManager::RemoveListeners() {
    Signals::Get<GameSignals::InventoryChangedSignal>().RemoveListener(this);
    Signals::Get<GameSignals::ItemMovedSignal>().RemoveListener(this);
    Signals::Get<GameSignals::ItemMergedSignal>().RemoveListener(this);
    Signals::Get<GameSignals::OrderCompletedSignal>().RemoveListener(this);
}

void HintManager::OnPlayerActivity() {
    idleTimer = 0;
    // The flag makes the next check skip its interval; with the timer alone, activity just before
    // a check would still be credited with the whole 2 seconds.
    isPlayerActive = true;
    ClearAllHints();
}

// The first check comes one interval after the start; a check after activity counts no idle time.
lumi::Routine HintManager::HintCheckRoutine() {
    while (true) {
        co_await lumi::WaitForSeconds(hintCheckInterval);
        if (isPlayerActive) {
            isPlayerActive = false;
            continue;
        }
        // With the defaults a quiet player reaches 10 at the fifth check, after 10 seconds. The
        // pulse's end sets the flag again, so the check at 12 seconds only clears it, and the
        // count runs from 14 to the next hint at 22. When no pair qualifies, the timer keeps
        // growing and each check tries again.
        idleTimer += hintCheckInterval;
        if (idleTimer >= idleTimeBeforeHint)
            CheckForMergeHints();
    }
}

BoardView* HintManager::Board() const {
    // Looked up on demand and then remembered: if the board manager is not there yet in Start, a
    // later call tries again.
    if (!boardView) {
        if (BoardManager* manager = BoardManager::Instance())
            const_cast<HintManager*>(this)->boardView = manager->boardView;
    }
    return boardView.Get();
}

ItemControllerBase* HintManager::ItemAt(GridPos position) const {
    BoardManager* manager = BoardManager::Instance();
    return manager ? manager->GetItemAtPosition(position) : nullptr;
}

std::vector<HintManager::Pair> HintManager::FindMergeablePairs() const {
    std::vector<Pair> pairs;
    const BoardView* board = Board();
    if (!board)
        return pairs;
    // A hash map has no dependable order, so this list keeps the ids as met and makes the same
    // board give the same pair each time.
    std::vector<std::string> order;  // ids as first met
    std::unordered_map<std::string, std::vector<GridPos>> cellsById;
    for (int x = 0; x < board->Width(); ++x) {
        for (int y = 0; y < board->Height(); ++y) {
            const ItemControllerBase* item = ItemAt({x, y});
            const ItemData* data = item ? item->GetItemData() : nullptr;
            if (!data || !data->nextLevelItem)
                continue;
            std::vector<GridPos>& cells = cellsById[data->itemId];
            if (cells.empty())
                order.push_back(data->itemId);
            cells.push_back({x, y});
        }
    }
    for (const std::string& id : order) {
        const std::vector<GridPos>& cells = cellsById[id];
        // Copies at (0,1), (2,0) and (2,3) give the single pair (0,1) and (2,0).
        if (cells.size() >= 2)
            pairs.emplace_back(cells[0], cells[1]);
    }
    return pairs;
}

bool HintManager::IsItemInOrder(GridPos position) const {
    const ItemControllerBase* item = ItemAt(position);
    const InventoryManager* counts = inventoryManager.Get();
    return item && item->GetItemData() && counts && counts->IsItemInOrder(item->GetItemData()->itemId);
}

bool HintManager::HasNonDustEffect(GridPos position) const {
    const ItemControllerBase* item = ItemAt(position);
    if (!item)
        return false;
    for (const ItemEffect* effect : item->GetAllEffects()) {
        if (!dynamic_cast<const DustEffect*>(effect))
            return true;
    }
    return false;
}

void HintManager::CheckForMergeHints() {
    for (const auto& [first, second] : FindMergeablePairs()) {
        if (IsItemInOrder(first) || IsItemInOrder(second) || HasNonDustEffect(first) ||
            HasNonDustEffect(second))
            continue;
        ShowHint(first);
        ShowHint(second);
        return;
    }
}

void HintManager::ShowHint(GridPos position) {
    ItemControllerBase* item = ItemAt(position);
    // A second pulse on the same cell would read a scale in mid-swing as the resting one, and the
    // item would stay enlarged.
    if (activeHints.contains(position) || !item || item->IsMerging())
        return;
    lumi::RectTransform& rect = item->Rect();
    const lumi::Vec2 restScale = rect.LocalScale();
    // The tween may finish after the item or this manager is gone, so the callback holds
    // references it can test instead of bare pointers.
    const lumi::Ref<ItemControllerBase> view(item);
    const lumi::Ref<HintManager> self(this);
    lumi::TweenHandle tween = lumi::Tweens::Scale(rect, restScale * pulseScale, kPulseLeg)
                                  .SetEase(lumi::Ease::OutQuad)
                                  .SetLoops(kPulseRoundTrips, lumi::LoopType::Yoyo)
                                  .OnComplete([self, view, restScale] {
                                      if (view && !view->IsMerging())
                                          view->Rect().SetLocalScale(restScale);
                                      // The pulse that finishes first ends the hint for both
                                      // items, since this call clears every active pulse.
                                      if (self)
                                          self->OnPlayerActivity();
                                  });
    activeHints[position] = Pulse{tween, view, restScale};
}

// Each pulsed view goes back to its own scale; a view that has left the board, or is merging
// and so animates its own scale, is left alone, and so is whatever else stands in its cell.
void HintManager::ClearAllHints() {
    // The map is emptied before any tween is killed, so a call that came back here from Kill would
    // find nothing to clear and could not disturb the loop.
    auto pulses = std::move(activeHints);
    activeHints.clear();
    for (auto& [position, pulse] : pulses) {
        pulse.tween.Kill();
        if (ItemControllerBase* view = pulse.view.Get(); view && !view->IsMerging())
            view->Rect().SetLocalScale(pulse.restScale);
    }
}

bool HintManager::IsHinting(GridPos position) const {
    return activeHints.contains(position);
}
