/*
 * Keeps the player's shared progress record and reports its changes through signals. XP drives the
 * level in two steps: AddXP looks up the level reached in a threshold table, marks it pending and
 * announces it, while the stored level stays as it was. CompleteLevelUp, handed along as the
 * announcement's callback, then commits the pending level. While announcement holds are active,
 * the announcement is kept back until the last hold is released.
 */
#include "game/board/progress/PlayerProgress.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdint>

#include "engine/clock/Rounding.h"
#include "engine/core/Log.h"
#include "engine/signal/Signal.h"
#include "engine/text/Format.h"
#include "game/board/GameSignals.h"
#include "game/orders/Order.h"
#include "game/orders/levelup/LevelUpWindowProperties.h"
#include "game/orders/rewards/RewardData.h"

using lumi::Signals;

namespace {

// T(level) for level 0 up to the first level whose threshold no longer fits an int, so the
// table ends past every level that int XP can reach. Each step is computed in single precision.
const std::vector<int64_t>& XPThresholds() {
    static const std::vector<int64_t> table = [] {
        // Index 0 is a filler and level 1 starts at 0 XP, so a level is its own index. The first
        // computed entry is level 2, whose exponent is 0, making its step the base amount.
        std::vector<int64_t> thresholds{0, 0};
        // The loop ends after storing one threshold above INT_MAX, which is why the entries are
        // 64-bit.
        while (thresholds.back() <= INT_MAX) {
            const int level = static_cast<int>(thresholds.size());
            const auto power = static_cast<float>(std::pow(PlayerProgress::XP_MULTIPLIER, level - 2));
            const float step =
                lumi::RoundHalfToEven(power * static_cast<float>(PlayerProgress::BASE_XP_REQUIRED));
            thresholds.push_back(thresholds.back() + static_cast<int64_t>(step));
        }
        return thresholds;
    }();
    return table;
}

int AddWithinIntRange(int value, int amount) {
    // Adding in 64 bits avoids signed overflow: INT_MAX plus 1 stays at INT_MAX.
    const int64_t sum = static_cast<int64_t>(value) + amount;
    return static_cast<int>(std::clamp<int64_t>(sum, INT_MIN, INT_MAX));
}

}  // namespace

// ---- XP curve

int PlayerProgress::GetXPRequiredForLevel(int level) {
    const std::vector<int64_t>& thresholds = XPThresholds();
    if (level <= 1)
        return 0;
    // Levels past the table have no threshold that an int could hold, so INT_MAX stands for them.
    if (static_cast<size_t>(level) >= thresholds.size())
        return INT_MAX;
    return static_cast<int>(std::min<int64_t>(thresholds[level], INT_MAX));
}

int PlayerProgress::CalculateLevelFromXP(int xp) {
    if (xp < 0)
        return 0;
    const std::vector<int64_t>& thresholds = XPThresholds();
    size_t level = 1;
    // Reaching a threshold exactly counts: with thresholds 0, 100 and 250 for levels 1 to 3, 100
    // XP gives level 2 and 99 gives level 1.
    while (level + 1 < thresholds.size() && thresholds[level + 1] <= xp)
        ++level;
    return static_cast<int>(level);
}

float PlayerProgress::LevelProgress() {
    const double current = GetXPRequiredForLevel(_data.level);
    const double next = GetXPRequiredForLevel(_data.level + 1);
    return static_cast<float>((_data.xp - current) / (next - current));
}

float PlayerProgress::EnergyPercentage() {
    // Without a positive maximum the bar counts as full, which also avoids dividing by zero.
    if (_data.maxEnergy <= 0)
        return 1;
    return std::min(1.0f, static_cast<float>(_data.energy) / static_cast<float>(_data.maxEnergy));
}

// ---- Coins, gems, XP and level

void PlayerProgress::AddCoins(int amount) {
    SetCoins(AddWithinIntRange(_data.coins, amount));
}

bool PlayerProgress::SpendCoins(int amount) {
    // Spending the exact balance is allowed. A refusal changes nothing and sends no signal.
    if (_data.coins < amount)
        return false;
    SetCoins(_data.coins - amount);
    return true;
}

void PlayerProgress::AddGems(int amount) {
    SetGems(AddWithinIntRange(_data.gems, amount));
}

bool PlayerProgress::SpendGems(int amount) {
    if (_data.gems < amount)
        return false;
    SetGems(_data.gems - amount);
    return true;
}

void PlayerProgress::SetCoins(int amount) {
    // Stored before the dispatch, so a listener that reads the record already sees the new amount.
    _data.coins = amount;
    Signals::Get<GameSignals::CoinsChangedSignal>().Dispatch(amount);
}

void PlayerProgress::SetGems(int amount) {
    _data.gems = amount;
    Signals::Get<GameSignals::GemsChangedSignal>().Dispatch(amount);
}

void PlayerProgress::SetXP(int amount) {
    _data.xp = amount;
    Signals::Get<GameSignals::XPChangedSignal>().Dispatch(amount, XPRequiredForNextLevel());
}

void PlayerProgress::SetLevel(int level) {
    _data.level = level;
    Signals::Get<GameSignals::LevelChangedSignal>().Dispatch(level, _data.xp);
}

void PlayerProgress::AddXP(int amount) {
    const int previousLevel = _data.level;
    const int oldXP = _data.xp;
    _data.xp = AddWithinIntRange(oldXP, amount);

    // One gain may cross several levels; only the highest one reached is announced.
    const int reached = CalculateLevelFromXP(_data.xp);
    // A level already announced and not yet committed is not announced twice.
    const int announced = _isLevelUpPending ? std::max(_pendingLevel, _data.level) : _data.level;
    if (reached > announced) {
        _isLevelUpPending = true;
        _pendingLevel = reached;
        auto properties = std::make_shared<LevelUpWindowProperties>(
            reached, previousLevel, oldXP, GetLevelUpRewards(reached), [] { CompleteLevelUp(); });
        // A single announcement is held, so a further level-up during the hold replaces it with
        // the higher level.
        if (announcementHolds_ > 0)
            heldAnnouncement_ = properties;
        else
            AnnounceLevelUp(properties);
    }
    // The stored level is still the old one, so this is the threshold after it.
    Signals::Get<GameSignals::XPChangedSignal>().Dispatch(_data.xp, XPRequiredForNextLevel());
}

void PlayerProgress::AnnounceLevelUp(const std::shared_ptr<LevelUpWindowProperties>& properties) {
    Signals::Get<GameSignals::LevelUpSignal>().Dispatch(properties);
    Signals::Get<GameSignals::PlayerLevelUpSignal>().Dispatch(properties->NewLevel());
}

void PlayerProgress::ReleaseLevelUpAnnouncement() {
    // Holds are counted: with two active, the first release returns here and the second goes on to
    // announce.
    if (announcementHolds_ > 0 && --announcementHolds_ > 0)
        return;
    // The held pointer is moved out first, so it cannot be announced twice. It is dropped if the
    // level-up was completed in the meantime.
    if (std::shared_ptr<LevelUpWindowProperties> held = std::move(heldAnnouncement_); held && _isLevelUpPending)
        AnnounceLevelUp(held);
}

void PlayerProgress::ResumePendingLevelUp() {
    // Adding zero XP reruns the level check on the stored XP without changing it; a level already
    // pending is not announced again.
    if (CalculateLevelFromXP(_data.xp) > _data.level)
        AddXP(0);
}

void PlayerProgress::CompleteLevelUp() {
    // Makes a repeated callback harmless, since the first one clears the pending mark.
    if (!_isLevelUpPending)
        return;
    _data.level = _pendingLevel;
    Signals::Get<GameSignals::LevelChangedSignal>().Dispatch(_data.level, _data.xp);
    _isLevelUpPending = false;
    _pendingLevel = 0;
    lumi::Log::Info(lumi::Format("[LevelUp] Completed! New level: {0}", _data.level));
}

void PlayerProgress::SaveOrderCompletion(const std::shared_ptr<Order>& order) {
    // Keyed by order id, so saving the same order again replaces its entry. A null order is
    // ignored.
    if (order)
        _data.completedOrders[order->orderId] = order;
}

std::vector<std::shared_ptr<RewardData>> PlayerProgress::GetLevelUpRewards(int level) {
    // A reward source replaces the default energy reward entirely, even when it returns an empty
    // list.
    if (_levelRewardSource)
        return _levelRewardSource(level);
    auto energy = std::make_shared<RewardData>();
    energy->type = RewardData::RewardType::Energy;
    energy->amount = 100;
    energy->source = lumi::Format("Level {0} Reward", level);
    return {energy};
}

// ---- Whole record

void PlayerProgress::DispatchAll() {
    // Resends the current values without changing them, so listeners can refresh; no level-up is
    // detected here.
    Signals::Get<GameSignals::CoinsChangedSignal>().Dispatch(_data.coins);
    Signals::Get<GameSignals::GemsChangedSignal>().Dispatch(_data.gems);
    Signals::Get<GameSignals::EnergyChangedSignal>().Dispatch(_data.energy);
    Signals::Get<GameSignals::LevelChangedSignal>().Dispatch(_data.level, _data.xp);
    Signals::Get<GameSignals::XPChangedSignal>().Dispatch(_data.xp, XPRequiredForNextLevel());
}

void PlayerProgress::ResetForTests() {
    _data = PlayerProgressData();
    _lastEnergyUpdateTime = 0;
    _isLevelUpPending = false;
    _pendingLevel = 0;
    _levelRewardSource = nullptr;
    announcementHolds_ = 0;
    heldAnnouncement_.reset();
}
