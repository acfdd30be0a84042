#pragma once

#include <memory>
#include <vector>

#include "engine/core/Math.h"
#include "engine/ui/PointerEvents.h"
#include "game/board/items/CurrencyItemData.h"
#include "game/board/views/ItemControllerBase.h"

namespace lumi {
class Canvas;
class Object;
}  // namespace lumi

struct RewardData;

// A coin, gem or energy piece on the board. The first tap selects it, the second collects it: it
// shrinks away, its value is shown as claim pops at its place and credited by the reward manager
// (the first pop carries the whole value, the others only show), and when the pops are done it
// leaves its cell and ItemCollectedSignal is sent. From the second tap on it takes no merge, drag
// or further collection. Without a reward manager or a canvas the value is credited at once.
// Currency pieces merge only with a piece of the same currency leading to the same next piece.
class CurrencyItemController : public ItemControllerBase, public lumi::IPointerClickHandler {
public:
    float particleSpawnRadius = 35;
    float particleScale = 0.8f;  // the scale of the claim pops

    CurrencyItemData* CurrencyData() const;
    bool IsCollecting() const { return _isCollecting; }

    virtual void HandleClick(lumi::PointerEventData& event);
    // Starts the collection; ignored while one runs or without currency data.
    void ConvertToCurrency();
    bool CanMergeWith(const ItemControllerBase& other) const override;
    void HandlePointerDown(lumi::PointerEventData& event) override;

    // The reward the piece pays: its value, to the counter of its currency; none without data.
    std::shared_ptr<RewardData> CreateRewardData() const;
    lumi::Object* GetCurrencyUITarget() const;
    lumi::Canvas* GetCanvas() const;
    lumi::Vec2 GetScreenPosition() const;
    // Credits the value at once, without pops.
    void ApplyCurrencyToPlayer() const;
    int GetCurrencyValue() const;
    CurrencyType GetCurrencyType() const;
    void Highlight(bool on);

protected:
    void HandleDestroyed() override;

private:
    void OnPointerClick(lumi::PointerEventData& event) final { HandleClick(event); }
    void PlayCollectionAnimationWithRewards(Callback onComplete);
    void PlayItemCollectionAnimation(Callback onComplete);
    void PlayFallbackCollectionAnimation(Callback onComplete);
    void ShrinkAway(float duration, lumi::Ease ease, Callback onComplete);
    void LeaveBoard();

    bool _isHighlighted = false;
    bool _isCollecting = false;
};
