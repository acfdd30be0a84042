#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Singleton.h"
#include "engine/tween/Ease.h"
#include "game/storage/prizes/PrizeQueueItem.h"

namespace lumi {
class Button;
class Object;
class TextBase;
}  // namespace lumi

class ItemData;
class PrizeSlotUI;

// The stack of pending prizes through which item rewards reach the board. The player collects
// the top prize by tapping its slot: its copies land on random empty cells. Only the top prize
// has a view, a slot under prizeContainer (the UI target "PrizeButton") with a counter beside
// it. Every push, collection and clearing sends PrizeQueueChangedSignal.
class PrizeQueue : public lumi::Singleton<PrizeQueue> {
public:
    using SlotTemplate = std::function<PrizeSlotUI*(lumi::Object& parent)>;

    lumi::Ref<lumi::Object> prizeContainer;
    SlotTemplate prizeSlotPrefab;
    lumi::Ref<lumi::Button> collectAllButton;  // optional
    lumi::Ref<lumi::TextBase> prizeCountText;  // optional
    lumi::Ref<lumi::Object> emptyStateObject;  // optional, shown while the stack is empty
    float addPrizeAnimationDuration = 0.5f;
    float removePrizeAnimationDuration = 0.3f;
    lumi::Ease addEaseType = lumi::Ease::OutBack;
    lumi::Ease removeEaseType = lumi::Ease::InBack;
    int maxPrizeSlots = 10;
    // On a full stack a new prize first collects the top one; off, the new prize is dropped.
    bool autoCollectWhenFull = true;

    void AddPrize(ItemData* itemData, int quantity, const std::string& source);
    // Places the top prize's copies on the board. False when the board had no room for all of
    // them: the prize stays on top with the copies that found no cell. A prize of a kind the
    // board cannot show is first moved to the bottom of the stack, so it never holds back the
    // prizes under it; false when no prize can be shown.
    bool CollectTopPrize();
    // Collects top prizes until as many as the stack held are collected or one does not fit.
    void CollectAllPrizes();
    void ClearAllPrizes();
    // Puts a saved stack back as it was, top first, in one step: the full-stack rule does not
    // apply, so restoring never places prizes on cells the saved board is about to fill.
    void RestorePrizes(const std::vector<PrizeQueueItem>& prizesTopFirst);

    // Top first.
    std::vector<ItemData*> GetAllPrizeItems() const;
    std::vector<PrizeQueueItem> GetPrizeStackData() const;
    int GetPrizeCount() const { return static_cast<int>(prizeStack.size()); }
    bool IsStackFull() const { return GetPrizeCount() >= maxPrizeSlots; }
    // The slot view of the top prize, none while the stack is empty.
    PrizeSlotUI* CurrentSlot() const { return currentSlotUI.Get(); }

    // A tap on a slot; only the top prize has one, so the index is not needed.
    void OnPrizeSlotClicked(int slotIndex);

protected:
    void Awake() override;
    void AddListeners() override;
    void Start() override;

private:
    // Moves the prizes the board cannot show from the top to the bottom; answers how many moved,
    // -1 when no prize can be shown.
    int SkipPrizesWithoutView();
    // Places the prize's copies one by one; the copies that found no cell stay in the prize.
    // Answers how many were placed.
    int PlaceOnBoard(PrizeQueueItem& prize) const;
    void Changed();
    void UpdateUI();
    void UpdateCurrentSlot();
    void CreateCurrentSlot();

    std::vector<PrizeQueueItem> prizeStack;  // the top is the back
    lumi::Ref<PrizeSlotUI> currentSlotUI;
};
