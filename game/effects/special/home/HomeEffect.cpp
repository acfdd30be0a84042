/*
 * Runs the home's neglect clock and puts ice on random board items when it runs out. ApplyEffect
 * binds the home view, names the timer after its cell and arms it; when the timer ends,
 * OnNeglectTimerComplete moves lastInteractionTimestamp to now and arms the next interval, so the
 * clock keeps itself going. TryDedicateItem uses the same completion with completeWithTime off,
 * which skips the freeze. The timer triggers the freeze, while the countdown and the offline count
 * are worked out from the timestamp. On load, SetHomeState has to come before HandleOfflineTime,
 * which reads the stored start.
 */
#include "game/effects/special/home/HomeEffect.h"

#include <algorithm>
#include <exception>
#include <memory>
#include <vector>

#include "engine/clock/Clock.h"
#include "engine/clock/Random.h"
#include "engine/core/Log.h"
#include "engine/text/Format.h"
#include "game/board/grid/BoardManager.h"
#include "game/board/items/ItemData.h"
#include "game/board/time/TimeManager.h"
#include "game/effects/dust/DustCoverEffect.h"
#include "game/effects/dust/DustEffect.h"
#include "game/effects/frozen/FrozenEffect.h"
#include "game/effects/frozen/FrozenEffectConfig.h"
#include "game/effects/special/home/HomeEffectConfig.h"
#include "game/effects/special/home/HomeItemController.h"
#include "game/effects/special/SpecialItemView.h"

using lumi::Log;

namespace {

int64_t Now() {
    return lumi::Clock::UtcUnixSeconds();
}

// An item that already has a FrozenEffect is left out, so several freezes in a row, as after a
// long absence, land on different items.
bool CanFreeze(const ItemControllerBase& item) {
    return !SpecialItemView::IsMachine(item) && !item.HasEffect<FrozenEffect>() && !item.HasEffect<DustEffect>() &&
           !item.HasEffect<DustCoverEffect>();
}

}  // namespace

HomeEffect::HomeEffect(const HomeEffectConfig* homeConfig) : ItemEffect(kName), config(homeConfig) {}

void HomeEffect::ApplyEffect(ItemControllerBase& item) {
    auto* home = dynamic_cast<HomeItemController*>(&item);
    if (!home) {
        Log::Error("HomeEffect can only be applied to HomeItemController!");
        return;
    }
    homeController = home;
    // The id comes from the cell, so the view needs its board position by now. A home at (2, 3)
    // becomes "home_2_3" and its timer "home_neglect_home_2_3"; the id must be set before the
    // timer is armed below.
    const GridPos cell = item.GetBoardPosition();
    homeUniqueId = lumi::Format("home_{0}_{1}", cell.x, cell.y);
    timer.SetId(GetNeglectTimerId());
    RegisterNeglectTimer();
    Log::Info("Home effect applied at " + cell.ToString());
}

void HomeEffect::RemoveEffect(ItemControllerBase& /*item*/) {
    timer.Stop();
}

// ---- The clock ----

float HomeEffect::GetTimeUntilNeglect() const {
    if (!config)
        return 0;
    const float interval = config->neglectInterval;
    // No interval has begun yet, so the full length is left.
    if (lastInteractionTimestamp == 0)
        return interval;
    // Intervals under a second count as one second.
    const int64_t whole = std::max<int64_t>(1, static_cast<int64_t>(interval));
    // The remainder drops whole intervals already passed: with 120 s and a start 250 s ago, 250 %
    // 120 = 10, so 110 s are left. It stays below the interval, so a positive interval does not
    // give 0 here; missed intervals are counted in HandleOfflineTime instead.
    const int64_t into = (Now() - lastInteractionTimestamp) % whole;
    return std::max(0.f, interval - static_cast<float>(into));
}

// Unlike GetTimeUntilNeglect this does not wrap at the interval, and with a timestamp of 0 it
// counts from the Unix epoch.
float HomeEffect::GetTimeSinceLastInteraction() const {
    return static_cast<float>(Now() - lastInteractionTimestamp);
}

// The callback holds a bare pointer to this effect, and RemoveEffect stops the timer when the
// effect comes off.
void HomeEffect::StartTimer(float seconds) {
    timer.Start(seconds, [this] { OnNeglectTimerComplete(); });
}

// Arms the clock for what is left of the current interval, so a view bound in mid-interval carries
// on instead of starting over. Without the time service or a config the clock stays unarmed.
void HomeEffect::RegisterNeglectTimer() {
    if (!TimeManager::Instance() || !config)
        return;
    timer.Stop();
    const float left = GetTimeUntilNeglect();
    if (left <= 0) {
        Log::Info("Neglect timer already expired on register, applying penalty now.");
        ApplyFrozenToRandomItem();
        lastInteractionTimestamp = Now();
        ScheduleNextNeglectTimer();
        return;
    }
    StartTimer(left);
    Log::Info(lumi::Format("Neglect timer registered: {0:F1}s remaining", left));
}

// Arms a full interval whatever the timestamp says, unlike RegisterNeglectTimer. Code that begins
// a new interval therefore sets lastInteractionTimestamp to now beforehand, or the countdown would
// not match.
void HomeEffect::ScheduleNextNeglectTimer() {
    if (!TimeManager::Instance()) {
        Log::Error("[HomeEffect] TimeManager.Instance is NULL!");
        return;
    }
    if (!config) {
        Log::Error("[HomeEffect] config is NULL in ScheduleNextNeglectTimer!");
        return;
    }
    Log::Info(lumi::Format("[HomeEffect] Registering timer ID: '{0}' for {1}s", GetNeglectTimerId(),
                           config->neglectInterval));
    timer.Stop();
    StartTimer(config->neglectInterval);
    Log::Info("[HomeEffect] Timer '" + GetNeglectTimerId() + "' registered successfully");
}

void HomeEffect::OnNeglectTimerComplete() {
    Log::Warning("[HomeEffect] Timer fired for " + homeUniqueId);
    // False means that a dedication ended the interval early: the clock restarts, but nothing
    // freezes and OnNeglected stays silent.
    if (completeWithTime) {
        // An exception from the freeze is caught here because the next timer is armed further
        // down; if it escaped, the clock would stop for good.
        try {
            ApplyFrozenToRandomItem();
        } catch (const std::exception& e) {
            Log::Error(std::string("[HomeEffect] Exception in ApplyFrozenToRandomItem: ") + e.what());
        }
        // Renewed before OnNeglected runs, since the view's handler redraws the countdown and
        // should find a full interval.
        lastInteractionTimestamp = Now();
        if (OnNeglected)
            OnNeglected();
    } else {
        lastInteractionTimestamp = Now();
    }
    // Back to the default, so that the next interval freezes an item unless another dedication
    // comes first.
    completeWithTime = true;
    ScheduleNextNeglectTimer();
    Log::Warning("[HomeEffect] Next timer scheduled successfully for " + homeUniqueId);
}

// Starts a new interval without a freeze or a callback. The timestamp moves even when there is no
// time service to arm a timer with.
void HomeEffect::ResetNeglectTimer() {
    lastInteractionTimestamp = Now();
    if (TimeManager::Instance()) {
        timer.Stop();
        ScheduleNextNeglectTimer();
    }
}

// ---- Freezing ----

void HomeEffect::ApplyFrozenToRandomItem() {
    Log::Info("[HomeEffect] ApplyFrozenToRandomItem called");
    if (!homeController) {
        Log::Error("[HomeEffect] EARLY RETURN - homeController is null!");
        return;
    }
    BoardManager* board = BoardManager::Instance();
    if (!board)
        return;
    std::vector<ItemControllerBase*> candidates = board->GetAllItems();
    std::erase_if(candidates, [](const ItemControllerBase* item) { return !CanFreeze(*item); });
    Log::Info(lumi::Format("[HomeEffect] Valid items to freeze: {0}", candidates.size()));
    // With nothing left to freeze the call does nothing, and the callers carry on with the clock
    // and their callbacks as usual.
    if (candidates.empty())
        return;
    ItemControllerBase* chosen = candidates[lumi::Random::Range(0, static_cast<int>(candidates.size()))];
    const std::string name = chosen->GetItemData() ? chosen->GetItemData()->itemName : "";
    Log::Info("[HomeEffect] Selected item to freeze: " + name);
    // Without an ice config the item still freezes, with a default FrozenEffect.
    const FrozenEffectConfig* ice = config ? config->frozenEffectConfig : nullptr;
    chosen->AddEffect(ice ? ice->CreateEffectInstance() : std::make_unique<FrozenEffect>());
    Log::Info("[HomeEffect] Frozen applied to " + name);
}

// ---- Dedications ----

bool HomeEffect::TryDedicateItem(const std::string& itemId, ItemData*& rewardItem, bool& isPunishment) {
    rewardItem = nullptr;
    isPunishment = false;
    if (!config)
        return false;
    // The reward table is asked first, so an item listed in both tables counts as a dedication. A
    // row without a reward gives null and falls through to the punishment check.
    if (ItemData* reward = config->GetRewardForItem(itemId)) {
        // Must be cleared before Complete, because OnNeglectTimerComplete reads it to tell a
        // dedication from neglect.
        completeWithTime = false;
        timer.Complete();
        if (OnRewardGiven)
            OnRewardGiven(reward);
        rewardItem = reward;
        return true;
    }
    // The clock is not touched here: a punishment adds a freeze at once, and the running interval
    // goes on.
    if (config->IsPunishmentItem(itemId)) {
        isPunishment = true;
        ApplyFrozenToRandomItem();
        if (OnPunishmentApplied)
            OnPunishmentApplied();
        return true;
    }
    return false;
}

// ---- Loading ----

void HomeEffect::SetHomeState(int64_t lastInteractionTime) {
    // A time later than now (the clock was set back) counts from now.
    lastInteractionTimestamp = std::min(lastInteractionTime, Now());
    // Only the start is stored here; the timer is not armed again until a later call such as
    // HandleOfflineTime.
    Log::Info(lumi::Format("Home state set - Last interaction: {0}", lastInteractionTimestamp));
}

// Goes by the saved timestamp, not by the parameter. With an interval of 120 s, 250 s since the
// start make 2 cycles and 2 freezes; 3600 s make 30 cycles, cut to 10. These freezes do not call
// OnNeglected.
void HomeEffect::HandleOfflineTime(int64_t /*secondsOffline*/) {
    if (!config || config->neglectInterval <= 0 || lastInteractionTimestamp == 0)
        return;
    const float since = static_cast<float>(Now() - lastInteractionTimestamp);
    const int64_t cycles = static_cast<int64_t>(since / config->neglectInterval);
    Log::Info(lumi::Format("Home offline check: timeSinceLast={0}s, ", since) +
              lumi::Format("interval={0}s, cycles={1}", config->neglectInterval, cycles));
    if (cycles >= 1) {
        const int64_t freezes = std::min<int64_t>(cycles, kMaxOfflineFreezes);
        Log::Info(lumi::Format("Applying {0} frozen effects for offline neglect", freezes));
        for (int64_t i = 0; i < freezes; ++i)
            ApplyFrozenToRandomItem();
        // The next freeze comes a full interval after the load, and the countdown says so.
        lastInteractionTimestamp = Now();
    }
    if (homeController) {
        timer.Stop();
        ScheduleNextNeglectTimer();
    }
}
