/*
 * Keeps one item for a limited time and forgets it when that time is up. Time is tracked in two
 * ways: by a running timer, and by the UTC second the item went in, from which the rest is worked
 * out while no timer runs. Loading sets the state first, which stops the timer, then drops an item
 * that ran out while away, and lets ApplyEffect start the timer for what is left. Retrieval,
 * expiry and removal clear the same three fields together, but only expiry calls the owner back.
 */
#include "game/effects/special/garbagebin/GarbageEffect.h"

#include <algorithm>
#include <utility>

#include "engine/clock/Clock.h"
#include "engine/core/Log.h"
#include "engine/text/Format.h"
#include "game/board/items/ItemData.h"
#include "game/effects/special/garbagebin/GarbageEffectConfig.h"
#include "game/effects/special/garbagebin/GarbageItemController.h"

using lumi::Log;

namespace {

int64_t Now() {
    return lumi::Clock::UtcUnixSeconds();
}

}  // namespace

GarbageEffect::GarbageEffect(const GarbageEffectConfig* garbageConfig) : ItemEffect(kName), config(garbageConfig) {}

float GarbageEffect::RetentionDuration() const {
    return config ? config->retentionDuration : 60;
}

void GarbageEffect::ApplyEffect(ItemControllerBase& item) {
    if (!config) {
        Log::Error("GarbageEffect config is null!");
        return;
    }
    if (!dynamic_cast<GarbageItemController*>(&item)) {
        Log::Error("GarbageEffect can only be applied to GarbageItemController!");
        return;
    }
    const GridPos cell = item.GetBoardPosition();
    garbageUniqueId = lumi::Format("garbage_{0}_{1}", cell.x, cell.y);
    // The id is set before the Start below, so the timer starts under the name for this cell: at x
    // 3, y 4 that is "garbage_garbage_3_4".
    timer.SetId(GetTimerId());
    // The IsRunning test keeps a second call from restarting a timer already under way. With a
    // retention of 60 s, an item put in 45 s ago gets a timer of 15 s, and one put in 70 s ago has
    // 0 left and expires at once, callback included.
    if (hasStoredItem && storageStartTimestamp > 0 && !timer.IsRunning()) {
        const float remaining = GetRemainingRetentionTime();
        if (remaining > 0) {
            timer.Start(remaining, [this] { OnRetentionExpired(); });
            Log::Info(lumi::Format("Garbage timer restored with {0:F1}s remaining", remaining));
        } else {
            OnRetentionExpired();
        }
    }
    Log::Info(lumi::Format("Garbage effect applied to {0} at {1}",
                           item.GetItemData() ? item.GetItemData()->itemName : "", cell.ToString()));
}

void GarbageEffect::RemoveEffect(ItemControllerBase& item) {
    timer.Stop();
    Clear();
    Log::Info("Garbage effect removed from " + (item.GetItemData() ? item.GetItemData()->itemName : ""));
}

void GarbageEffect::Clear() {
    hasStoredItem = false;
    storedItemId.clear();
    storageStartTimestamp = 0;
}

void GarbageEffect::StoreItem(const std::string& itemId, float retentionSeconds) {
    // An empty id changes nothing: an item already held stays, and its timer runs on.
    if (itemId.empty())
        return;
    if (hasStoredItem) {
        timer.Stop();
        Log::Info("Overwriting previously stored item");
    }
    storedItemId = itemId;
    hasStoredItem = true;
    storageStartTimestamp = Now();
    timer.Start(retentionSeconds, [this] { OnRetentionExpired(); });
    Log::Info(lumi::Format("Garbage retention timer started for {0}s", retentionSeconds));
    Log::Info(lumi::Format("Item {0} stored in garbage. Will expire in {1}s", itemId, retentionSeconds));
}

void GarbageEffect::RetrieveItem() {
    if (!hasStoredItem) {
        Log::Warning("No item to retrieve from garbage");
        return;
    }
    timer.Stop();
    Clear();
    Log::Info("Item retrieved from garbage");
}

void GarbageEffect::OnRetentionExpired() {
    // Logged before Clear, which wipes the id.
    Log::Info("Garbage retention expired for item " + storedItemId);
    timer.Stop();
    Clear();
    // Called last, so the owner already finds the effect empty when it redraws.
    if (OnItemExpiredCallback)
        OnItemExpiredCallback();
}

float GarbageEffect::GetRemainingRetentionTime() const {
    if (!hasStoredItem || storageStartTimestamp == 0)
        return 0;
    if (timer.IsRunning())
        return timer.Remaining();
    // The subtraction is done in whole seconds before the cast. A Unix time of today turned into a
    // float first would be rounded to steps of 128 s.
    return std::max(0.f, RetentionDuration() - static_cast<float>(Now() - storageStartTimestamp));
}

float GarbageEffect::GetTimerProgress() const {
    if (!hasStoredItem || RetentionDuration() <= 0)
        return 0;
    // The timer runs for the length given to StoreItem, which need not equal RetentionDuration, so
    // the share is clamped to 1.
    return std::clamp(GetRemainingRetentionTime() / RetentionDuration(), 0.f, 1.f);
}

void GarbageEffect::SetGarbageState(bool hasItem, int64_t startTimestamp, std::string itemId) {
    timer.Stop();
    hasStoredItem = hasItem;
    // A start later than now (the clock was set back) counts from now: the bin keeps the item
    // its retention time at most.
    storageStartTimestamp = std::min(startTimestamp, Now());
    storedItemId = std::move(itemId);
    Log::Info(lumi::Format("Garbage state set - HasItem: {0}, ItemID: {1}, Timestamp: {2}", hasStoredItem,
                           storedItemId, storageStartTimestamp));
}

void GarbageEffect::AdjustForTimePassed(int64_t timePassedSeconds, float retentionDuration) {
    if (!hasStoredItem || storageStartTimestamp == 0)
        return;
    Log::Info(lumi::Format("Adjusting garbage for {0} seconds of offline time", timePassedSeconds));
    // The wall clock decides here; timePassedSeconds goes only into the log.
    const float elapsed = static_cast<float>(Now() - storageStartTimestamp);
    if (elapsed >= retentionDuration) {
        Log::Info("Garbage item expired during offline time");
        timer.Stop();
        // Clears without the callback, so whoever loads the state must refresh the view.
        Clear();
        return;
    }
    Log::Info(lumi::Format("Garbage item still stored - {0:F1}s remaining", retentionDuration - elapsed));
}
