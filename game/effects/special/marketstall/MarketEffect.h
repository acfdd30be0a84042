#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "game/effects/EffectTimer.h"
#include "game/effects/ItemEffect.h"
#include "game/storage/save/EffectStateData.h"

class ItemData;
class MarketEffectConfig;

// What a market stall holds: the item it last bought, its price and the hold during which the
// player may buy it back (a named timer of the time service while the game runs, the moment of
// the sale across saves). When the hold ends the sale is final: the record still names the item
// (it counts as sold) until the next sale, and its start time is cleared so that the end of the
// hold is told once, not again at every load.
class MarketEffect : public ItemEffect {
public:
    static constexpr const char* kName = "MarketEffect";
    static constexpr const char* kTimerPrefix = "market_";

    MarketEffect() : MarketEffect(nullptr) {}
    explicit MarketEffect(const MarketEffectConfig* config);

    bool hasItemForSale = false;
    std::string itemIdForSale;
    int sellPrice = 0;               // coins paid, and the buy-back price
    int64_t saleStartTimestamp = 0;  // Unix seconds (UTC); 0 when none, or once the hold ended
    std::string marketUniqueId;      // "market_{x}_{y}", fixed when applied
    // Runs with the price when a hold ends.
    std::function<void(int)> OnItemSoldCallback;

    const MarketEffectConfig* Config() const { return config; }
    // The config's hold, or 30 s without one.
    float SellCooldown() const;
    std::string GetTimerId() const { return kTimerPrefix + marketUniqueId; }

    const char* TypeName() const override { return "MarketEffect"; }
    // Takes hold of a stall view; a hold goes on with the time it has left, or ends.
    void ApplyEffect(ItemControllerBase& item) override;
    // The hold stops and the record is cleared.
    void RemoveEffect(ItemControllerBase& item) override;
    void OnMergeAttempt(ItemControllerBase&, ItemControllerBase&) override {}

    // A sale: the item is held for `cooldownDuration`; one held before can no longer come back.
    void PlaceItemForSale(const std::string& itemId, int price, float cooldownDuration);
    // Ends the hold early and clears the record; the held item's definition, or none.
    ItemData* RetrieveItemBeforeSale();
    void OnSellTimerComplete();
    // Seconds of hold left: the timer's while it runs, else start + hold - now; 0 when none.
    float GetRemainingCooldownTime() const;
    // The share of the hold still left, from 1 down to 0; 0 when none.
    float GetTimerProgress() const;
    // An item is held and its hold is over.
    bool IsSold() const;

    // Loading: the saved fields; the sale's start time decides what is left of the hold.
    void SetMarketState(bool hasItem, int64_t startTimestamp, std::string itemId, int price);
    void AdjustForTimePassed(int64_t timePassedSeconds, float sellCooldown);
    void PauseTimer() { timer.Pause(); }
    void ResumeTimer() { timer.Resume(); }

    MarketEffectData CaptureState() const { return {hasItemForSale, itemIdForSale, sellPrice, saleStartTimestamp}; }

private:
    const MarketEffectConfig* config;
    EffectTimer timer;
};
