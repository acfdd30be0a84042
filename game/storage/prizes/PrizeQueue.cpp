/*
 * Holds pending prizes in a vector and spends them on the board from the back. AddPrize,
 * CollectTopPrize and RestorePrizes change the stack and then call Changed, which replaces the
 * slot, updates the counter and sends the signal with the items. Taps on the slot and
 * CollectAllPrizes both end in CollectTopPrize, which first moves prizes the board cannot show out
 * of the way and then places copies until the board refuses one. The slot can lag behind the
 * stack: the old one shrinks first, and its successor reads the top when that is done.
 */
#include "game/storage/prizes/PrizeQueue.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/signal/Signal.h"
#include "engine/text/Format.h"
#include "engine/tween/RectTweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TextBase.h"
#include "game/board/grid/BoardManager.h"
#include "game/board/items/ItemData.h"
#include "game/screens/ui/UITargetRegistry.h"
#include "game/storage/prizes/PrizeQueueSignals.h"
#include "game/storage/prizes/PrizeSlotUI.h"

using lumi::Log;

namespace {

bool BoardIsFull() {
    const BoardManager* board = BoardManager::Instance();
    return board && board->GetAllEmptyPositions().empty();
}

}  // namespace

void PrizeQueue::Awake() {
    ClaimInstance();
}

// Templates set the references after the component is made, so they are bound here.
void PrizeQueue::AddListeners() {
    if (collectAllButton)
        collectAllButton->OnClick().AddListener([this] { CollectAllPrizes(); });
    if (UITargetRegistry* targets = UITargetRegistry::Instance())
        targets->RegisterTarget("PrizeButton", prizeContainer.Get());
}

void PrizeQueue::Start() {
    UpdateUI();
}

// ---- The stack ----

void PrizeQueue::AddPrize(ItemData* itemData, int quantity, const std::string& source) {
    if (!itemData)
        return;
    if (IsStackFull()) {
        if (!autoCollectWhenFull) {
            Log::Warning("Prize stack is full! Cannot add more prizes.");
            return;
        }
        // With no room on the board the stack grows past its size: no prize is ever dropped.
        Log::Info("Prize stack full, auto-collecting top prize");
        // The result can be ignored: with 10 of 10 held, a collected prize makes it 9 and the push
        // below 10 again, a failed one makes it 11.
        CollectTopPrize();
    }
    prizeStack.emplace_back(itemData, quantity, source);
    Log::Info(lumi::Format("Added prize to stack: {0} x{1} from {2}", itemData->itemName, quantity, source));
    Changed();
}

bool PrizeQueue::CollectTopPrize() {
    if (prizeStack.empty())
        return false;
    // Comes before the pop so that the prize taken is one the board can show.
    const int skipped = SkipPrizesWithoutView();
    if (skipped < 0)
        return false;
    PrizeQueueItem prize = prizeStack.back();
    prizeStack.pop_back();
    // Kept aside because PlaceOnBoard lowers prize.quantity to the copies that are left.
    const int asked = prize.quantity;
    const int placed = PlaceOnBoard(prize);
    // A prize with a quantity of 0 passes this test and the next and counts as collected, so it
    // cannot block the stack.
    if (placed == 0 && asked > 0) {
        prizeStack.push_back(prize);
        if (BoardIsFull())
            Log::Warning("Could not place prize on board - board is full!");
        else
            Log::Warning("Could not place prize on board: " + prize.itemData->itemName);
        // Nothing was placed, so the view is out of date only if skipping put another prize on
        // top.
        if (skipped > 0)
            Changed();
        return false;
    }
    if (placed < asked) {
        // The copies placed stay on the board; the rest wait on top for the next tap.
        Log::Warning(
            lumi::Format("Could only place {0} out of {1} {2}", placed, asked, prize.itemData->itemName));
        prizeStack.push_back(prize);
        Changed();
        return false;
    }
    Log::Info("Collected prize: " + prize.itemData->itemName);
    Changed();
    return true;
}

// A prize the board cannot show yet would hold every prize under it back: it goes to the bottom
// of the stack, kept for when its kind can be shown, and the next one comes up.
int PrizeQueue::SkipPrizesWithoutView() {
    const BoardManager* board = BoardManager::Instance();
    if (!board)
        return 0;
    // Reads itemData without a test: AddPrize turns null away, and the prizes restored from a save
    // come from items the database found.
    auto shown = [board](const PrizeQueueItem& prize) { return board->HasViewFor(*prize.itemData); };
    // At least one prize that can be shown is what lets the loop below end. The stack must not be
    // empty here, as none_of would then answer true and back() have nothing to read;
    // CollectTopPrize checks that.
    if (std::none_of(prizeStack.begin(), prizeStack.end(), shown)) {
        Log::Warning("No prize on the stack can be shown on the board yet; kept: " +
                     prizeStack.back().itemData->itemName);
        return -1;
    }
    int skipped = 0;
    for (; !shown(prizeStack.back()); ++skipped) {
        Log::Info("Prize " + prizeStack.back().itemData->itemName +
                  " cannot be shown on the board yet; kept under the others");
        // With the top last, A B C becomes C A B, and B is the new top.
        std::rotate(prizeStack.begin(), prizeStack.end() - 1, prizeStack.end());
    }
    return skipped;
}

int PrizeQueue::PlaceOnBoard(PrizeQueueItem& prize) const {
    BoardManager* board = BoardManager::Instance();
    if (!board)
        return 0;
    int placed = 0;
    while (placed < prize.quantity && board->TrySpawnItemAtRandomPosition(prize.itemData))
        ++placed;
    prize.quantity -= placed;
    return placed;
}

void PrizeQueue::CollectAllPrizes() {
    // Read once, as the stack shrinks with every success: tested against the live count, 4 prizes
    // would stop after 2.
    const int held = GetPrizeCount();
    int collected = 0;
    while (collected < held && CollectTopPrize())
        ++collected;
    if (collected < held && BoardIsFull())
        Log::Info(lumi::Format("Collected {0} out of {1} prizes. Board may be full.", collected, held));
    else if (collected < held)
        Log::Info(lumi::Format("Collected {0} out of {1} prizes; the others cannot be shown on the board yet",
                               collected, held));
}

void PrizeQueue::ClearAllPrizes() {
    prizeStack.clear();
    if (currentSlotUI)
        lumi::Object::Destroy(&currentSlotUI->GetObject());
    UpdateUI();
    lumi::Signals::Get<PrizeQueueChangedSignal>().Dispatch(GetAllPrizeItems());
}

void PrizeQueue::RestorePrizes(const std::vector<PrizeQueueItem>& prizesTopFirst) {
    // The list comes top first and the stack keeps its top last, so it is copied in reverse.
    prizeStack.assign(prizesTopFirst.rbegin(), prizesTopFirst.rend());
    if (currentSlotUI) {
        lumi::Object::Destroy(&currentSlotUI->GetObject());
        // With the reference empty, Changed builds the new slot at once instead of shrinking the
        // old one.
        currentSlotUI.Reset();
    }
    Log::Info(lumi::Format("Restored {0} prizes", prizeStack.size()));
    Changed();
}

std::vector<ItemData*> PrizeQueue::GetAllPrizeItems() const {
    std::vector<ItemData*> items;
    for (auto it = prizeStack.rbegin(); it != prizeStack.rend(); ++it)
        items.push_back(it->itemData);
    return items;
}

std::vector<PrizeQueueItem> PrizeQueue::GetPrizeStackData() const {
    return {prizeStack.rbegin(), prizeStack.rend()};
}

void PrizeQueue::OnPrizeSlotClicked(int /*slotIndex*/) {
    CollectTopPrize();
}

// ---- The view ----

void PrizeQueue::Changed() {
    UpdateCurrentSlot();
    UpdateUI();
    lumi::Signals::Get<PrizeQueueChangedSignal>().Dispatch(GetAllPrizeItems());
}

void PrizeQueue::UpdateUI() {
    if (prizeCountText)
        prizeCountText->SetText(lumi::Format("{0}/{1}", GetPrizeCount(), maxPrizeSlots));
    if (collectAllButton)
        collectAllButton->SetInteractable(!prizeStack.empty());
    if (emptyStateObject)
        emptyStateObject->SetActive(prizeStack.empty());
    // The last prize's slot goes at once, without waiting for the shrink.
    if (prizeStack.empty() && currentSlotUI) {
        lumi::Object::Destroy(&currentSlotUI->GetObject());
        currentSlotUI.Reset();
    }
}

void PrizeQueue::UpdateCurrentSlot() {
    if (!currentSlotUI) {
        CreateCurrentSlot();
        return;
    }
    // The old slot shrinks away before the new top prize grows in.
    lumi::Ref<PrizeSlotUI> leaving = currentSlotUI;
    // The tween may outlive the slot or the queue, so the callback holds references it can test.
    lumi::Ref<PrizeQueue> self(this);
    lumi::Tweens::Scale(leaving->Rect(), 0, removePrizeAnimationDuration)
        .SetEase(removeEaseType)
        .OnComplete([leaving, self] {
            if (!leaving || !self)
                return;
            lumi::Object::Destroy(&leaving->GetObject());
            self->CreateCurrentSlot();
        });
}

void PrizeQueue::CreateCurrentSlot() {
    if (prizeStack.empty() || !prizeSlotPrefab || !prizeContainer)
        return;
    PrizeSlotUI* slot = prizeSlotPrefab(*prizeContainer);
    if (!slot)
        return;
    currentSlotUI = slot;
    // Takes the top as it is now, which may have changed while the old slot shrank.
    slot->Setup(prizeStack.back(), 0, this);
    slot->Rect().SetLocalScale({0, 0});
    lumi::Tweens::Scale(slot->Rect(), 1, addPrizeAnimationDuration).SetEase(addEaseType);
}
