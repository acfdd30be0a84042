#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Ref.h"
#include "game/effects/EffectTimer.h"
#include "game/effects/ItemEffect.h"
#include "game/storage/save/EffectStateData.h"

namespace lumi {
class Image;
class Object;
}  // namespace lumi

class BubbleEffectConfig;

// A bubble around a bonus item that a merge brought: while it holds, the item can be neither
// dragged nor merged and does not count for orders. It lasts the config's duration (a named
// timer of the time service while the game runs, its start time in Unix seconds across saves,
// so time away counts); when it runs out the item leaves the board. Popping it early (for gems,
// or by whoever calls RemoveEffect after charging) plays the pop and then frees the item.
class BubbleEffect : public ItemEffect {
public:
    static constexpr const char* kName = "Bubble";
    static constexpr const char* kTimerPrefix = "bubble_";
    static constexpr const char* kPopBurst = "BubblePop";

    BubbleEffect() : BubbleEffect(nullptr) {}
    explicit BubbleEffect(const BubbleEffectConfig* config);

    bool isBubbled = false;
    int64_t bubbleStartTimestamp = 0;  // Unix seconds (UTC); 0 when none
    std::string bubbledItemId;         // "{itemId}_{x}_{y}" of where the bubble began

    // The config's values, or 300 s and 10 gems without one.
    float BubbleDuration() const;
    int GemCostToPop() const;
    const BubbleEffectConfig* Config() const { return config; }

    // Seconds left: the timer's while it runs, else start + duration - now; 0 when not bubbled.
    float GetRemainingBubbleTime() const;
    float RemainingTime() const { return GetRemainingBubbleTime(); }
    // The gems a pop costs now: the config's price while bubbled and not popping, else 0.
    int GetCurrentGemCost() const;
    bool CanPopWithGems() const;
    std::string GetTimerId() const { return kTimerPrefix + bubbledItemId; }

    const char* TypeName() const override { return "BubbleEffect"; }
    // Starts a fresh bubble (start time, picture, timer), or only takes hold of a restored one.
    void ApplyEffect(ItemControllerBase& item) override;
    // The pop: the picture bursts, the timer stops, and when the pop has played the effect leaves
    // the item's list (the item is draggable from then on).
    void RemoveEffect(ItemControllerBase& item) override;
    // A bubbled item never merges; the merge rule keeps play from getting here.
    void OnMergeAttempt(ItemControllerBase& item, ItemControllerBase& other) override;
    EffectMergeRole MergeRole() const override { return EffectMergeRole::Bubble; }
    bool BlocksDragging() const override { return true; }

    // Pays the pop with the player's gems, once: true when the gems were spent and the pop began.
    // Too few gems, no bubble or a pop under way refuse and change nothing.
    bool PopBubbleWithGems(ItemControllerBase& item);

    // Loading: the saved fields, a bubble that ran out while the game was closed (the start time
    // decides; the seconds away only tell that time passed), and the picture and timer again.
    void SetBubbleState(bool bubbled, int64_t startTimestamp, std::string itemId);
    void AdjustBubbleForTimePassed(int64_t timePassedSeconds);
    void RestoreBubbleAfterLoad(ItemControllerBase& item);

    BubbleEffectData CaptureState() const;

private:
    void CreateBubbleOverlay(ItemControllerBase& item);
    void PlayBubblePopAnimation(ItemControllerBase& item);
    void StartBubbleTimer(ItemControllerBase& item, float duration);
    void OnBubbleTimeout(ItemControllerBase& item);
    // The gem icons of a paid pop, flying from the gem counter onto the item; then `done`.
    void ShowGemPopEffect(ItemControllerBase& item, int gems, std::function<void()> done) const;

    const BubbleEffectConfig* config;
    bool popping = false;  // a paid pop is under way
    lumi::Ref<lumi::Object> bubbleOverlay;
    lumi::Ref<lumi::Image> bubbleImage;
    EffectTimer timer;
};
