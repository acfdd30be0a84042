/*
 * Keeps the record of one item sold to the stall and the hold during which it can be bought back.
 * PlaceItemForSale fills the record and starts the timer; from there either RetrieveItemBeforeSale
 * clears it or OnSellTimerComplete makes the sale final and reports the price. hasItemForSale and
 * saleStartTimestamp together give the state: both set means on hold, the flag with a start of 0
 * means sold. After a load, SetMarketState restores the record, and ApplyEffect starts the timer
 * again or ends the hold.
 */
#include "game/effects/special/marketstall/MarketEffect.h"

#include <algorithm>
#include <utility>

#include "engine/clock/Clock.h"
#include "engine/core/Log.h"
#include "engine/data/ReadLimits.h"
#include "engine/text/Format.h"
#include "game/board/items/ItemData.h"
#include "game/board/items/ItemDatabase.h"
#include "game/effects/special/marketstall/MarketEffectConfig.h"
#include "game/effects/special/marketstall/MarketItemController.h"
#include "game/orders/rewards/RewardData.h"

using lumi::Log;

namespace {

int64_t Now() {
    return lumi::Clock::UtcUnixSeconds();
}

}  // namespace

MarketEffect::MarketEffect(const MarketEffectConfig* marketConfig) : ItemEffect(kName), config(marketConfig) {}

float MarketEffect::SellCooldown() const {
    return config ? config->sellCooldown : 30;
}

void MarketEffect::ApplyEffect(ItemControllerBase& item) {
    if (!dynamic_cast<MarketItemController*>(&item)) {
        Log::Error("MarketEffect can only be applied to MarketItemController!");
        return;
    }
    const GridPos cell = item.GetBoardPosition();
    // A stall at (2, 3) becomes "market_2_3" and its timer "market_market_2_3". The timer gets its
    // id before it may be started below.
    marketUniqueId = lumi::Format("market_{0}_{1}", cell.x, cell.y);
    timer.SetId(GetTimerId());
    Log::Info(lumi::Format("Market effect applied to {0} at {1}. ",
                           item.GetItemData() ? item.GetItemData()->itemName : "", cell.ToString()) +
              lumi::Format("State: HasItem={0}, ItemId={1}, Price={2}", hasItemForSale, itemIdForSale, sellPrice));
    // Nothing to resume: no item, a hold that already ended, or a timer still running, which must
    // not be started twice.
    if (!hasItemForSale || saleStartTimestamp <= 0 || timer.IsRunning())
        return;
    const float remaining = GetRemainingCooldownTime();
    if (remaining > 0) {
        timer.Start(remaining, [this] { OnSellTimerComplete(); });
        Log::Info(lumi::Format("Market timer restored with {0:F1}s remaining", remaining));
        return;
    }
    // The hold ran out while no timer was running. OnItemSoldCallback has to be set before
    // ApplyEffect to hear of this sale.
    Log::Info("Market timer expired during offline time - completing sale");
    OnSellTimerComplete();
}

// Drops a held item without calling OnItemSoldCallback, so this does not count as a finished sale.
void MarketEffect::RemoveEffect(ItemControllerBase& item) {
    timer.Stop();
    hasItemForSale = false;
    itemIdForSale.clear();
    sellPrice = 0;
    saleStartTimestamp = 0;
    Log::Info("Market effect removed from " + (item.GetItemData() ? item.GetItemData()->itemName : ""));
}

void MarketEffect::PlaceItemForSale(const std::string& itemId, int price, float cooldownDuration) {
    if (itemId.empty())
        return;
    // The earlier item is overwritten without a callback; its timer is stopped first so that it
    // cannot end the new hold.
    if (hasItemForSale) {
        timer.Stop();
        Log::Info("Replacing previously listed item");
    }
    itemIdForSale = itemId;
    sellPrice = price;
    hasItemForSale = true;
    saleStartTimestamp = Now();
    // After a load the rest of the hold is worked out from SellCooldown(), so a different
    // cooldownDuration holds only while this timer runs.
    timer.Start(cooldownDuration, [this] { OnSellTimerComplete(); });
    Log::Info(lumi::Format("Market sell timer started for {0}s", cooldownDuration));
    Log::Info(lumi::Format("Item {0} placed for sale at {1} coins. Will auto-sell in {2}s", itemId, price,
                           cooldownDuration));
}

// Tests only hasItemForSale, which stays set after the hold ends, so IsSold has to be asked first
// to tell a held item from a sold one.
ItemData* MarketEffect::RetrieveItemBeforeSale() {
    if (!hasItemForSale) {
        Log::Warning("No item to retrieve from market");
        return nullptr;
    }
    // Looked up before the id is cleared below.
    ItemData* item = ItemDatabase::GetItem(itemIdForSale);
    timer.Stop();
    hasItemForSale = false;
    itemIdForSale.clear();
    sellPrice = 0;
    saleStartTimestamp = 0;
    Log::Info("Item retrieved from market before sale");
    return item;
}

// Reached from the timer, from ApplyEffect and from AdjustForTimePassed. The start time is the
// guard: the first call clears it, so a second one for the same sale returns here and the price is
// reported once.
void MarketEffect::OnSellTimerComplete() {
    if (!hasItemForSale || saleStartTimestamp == 0)
        return;
    timer.Stop();
    // Cleared before the callback, which therefore already sees IsSold as true and may place a new
    // item without having it overwritten afterwards.
    saleStartTimestamp = 0;
    Log::Info(lumi::Format("Market timer completed - item {0} sold for {1} coins", itemIdForSale, sellPrice));
    if (OnItemSoldCallback)
        OnItemSoldCallback(sellPrice);
}

float MarketEffect::GetRemainingCooldownTime() const {
    if (!hasItemForSale || saleStartTimestamp == 0)
        return 0;
    if (timer.IsRunning())
        return timer.Remaining();
    // With a hold of 30 s, a start 12 s ago leaves 18 s; one 45 s ago would give -15 and is raised
    // to 0.
    return std::max(0.f, SellCooldown() - static_cast<float>(Now() - saleStartTimestamp));
}

float MarketEffect::GetTimerProgress() const {
    if (!hasItemForSale || SellCooldown() <= 0)
        return 0;
    // With 18 s left of 30 the result is 0.6. The clamp covers a timer started with a longer
    // duration than SellCooldown().
    return std::clamp(GetRemainingCooldownTime() / SellCooldown(), 0.f, 1.f);
}

// The flag tells a sold item from an empty stall, since both have 0 s left.
bool MarketEffect::IsSold() const {
    return hasItemForSale && GetRemainingCooldownTime() <= 0;
}

// Fills the record without starting a timer; ApplyEffect does that from the start time. A saved
// start of 0 stays 0, so a sale that was already final is not reported again.
void MarketEffect::SetMarketState(bool hasItem, int64_t startTimestamp, std::string itemId, int price) {
    timer.Stop();
    hasItemForSale = hasItem;
    // A sale begun later than now (the clock was set back) counts from now: it takes its
    // length at most. The price is what a reward may pay.
    saleStartTimestamp = std::min(startTimestamp, Now());
    itemIdForSale = std::move(itemId);
    sellPrice = lumi::ReadLimits::Within(price, 0, RewardData::kMaxAmount);
    Log::Info(lumi::Format("Market state set - HasItem: {0}, ItemID: {1}, Price: {2}, Timestamp: {3}",
                           hasItemForSale, itemIdForSale, sellPrice, saleStartTimestamp));
}

// The time passed is only logged; the decision rests on the saved start. If ApplyEffect has
// already ended the hold, the start is 0 and nothing happens. A hold that is still open is left to
// its timer.
void MarketEffect::AdjustForTimePassed(int64_t timePassedSeconds, float sellCooldown) {
    if (!hasItemForSale || saleStartTimestamp == 0)
        return;
    Log::Info(lumi::Format("Adjusting market for {0} seconds of offline time", timePassedSeconds));
    const float elapsed = static_cast<float>(Now() - saleStartTimestamp);
    if (elapsed >= sellCooldown) {
        Log::Info(lumi::Format("Market item sold during offline time - {0} coins earned", sellPrice));
        OnSellTimerComplete();
        return;
    }
    Log::Info(lumi::Format("Market item still for sale - {0:F1}s remaining", sellCooldown - elapsed));
}
