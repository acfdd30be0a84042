/*
 * Runs the season pass over a SeasonPassProgress record held in memory, which SaveCustomData
 * writes back to the event's customData as JSON. OnInitialized loads that record; each UpdateEvent
 * then recomputes the season window, resets a record left from an earlier season and sets the
 * state that star gains and claims depend on. Stars raise currentLevel, and currentLevel together
 * with the premium pass decides which rewards are open. The claim methods of both tracks go
 * through one private check and one private claim, so a rule changed there holds for both.
 */
#include "game/events/seasonpass/SeasonPassController.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/data/Json.h"
#include "engine/text/Format.h"
#include "game/events/core/EventProgress.h"
#include "game/events/core/KindRecord.h"
#include "game/events/seasonpass/SeasonPassDefinition.h"
#include "game/orders/rewards/RewardData.h"

using lumi::LocalDateTime;
using lumi::Log;

namespace Lumivale::Events {

// Gives 0 without a definition, which callers turn into empty claim arrays and no claimable level.
int SeasonPassController::TotalLevels() const {
    return definition ? definition->totalLevels : 0;
}

// ---- Start

void SeasonPassController::OnInitialized() {
    ReadRecord();
    // The record counts levels from 0 and the log from 1, here and in the other messages:
    // currentLevel 4 prints as level 5.
    Log::Info(lumi::Format("[SeasonPass] Loaded: level {0}, stars {1}/{2}, premium {3}", seasonProgress.currentLevel + 1,
                           seasonProgress.currentStars, definition->starsPerLevel,
                           seasonProgress.hasPremiumPass ? "yes" : "no"));
    Log::Info("[SeasonPass] Event period: " + definition->calculatedStartTime.ToString("MMM dd") + " - " +
              definition->calculatedEndTime.ToString("MMM dd"));
}

void SeasonPassController::ReadRecord() {
    if (progress->customData.empty()) {
        Log::Info("[SeasonPass] No saved data - creating fresh");
        seasonProgress = SeasonPassProgress(TotalLevels());
        SaveCustomData();
        return;
    }
    // An unreadable record is replaced by a fresh one and saved at once, so the old text in
    // customData is gone after this.
    if (KindRecord::Read(progress->customData, seasonProgress, "[SeasonPass] Error loading: ") !=
        KindRecord::Outcome::Read) {
        seasonProgress = SeasonPassProgress(TotalLevels());
        SaveCustomData();
        return;
    }
    // Only a record that was read needs fitting; a fresh one is already sized by its constructor.
    FitArrays();
}

// Grows the arrays but never shortens them: 30 saved flags in a season of 50 levels gain 20
// unclaimed ones, while longer arrays keep their extra flags.
void SeasonPassController::FitArrays() {
    const auto levels = static_cast<size_t>(std::max(TotalLevels(), 0));
    if (seasonProgress.claimedFreeRewards.size() < levels)
        seasonProgress.claimedFreeRewards.resize(levels, false);
    if (seasonProgress.claimedPremiumRewards.size() < levels)
        seasonProgress.claimedPremiumRewards.resize(levels, false);
    // With 50 levels a saved level of 60 becomes 49. The inner max keeps the upper bound at 0 or
    // more, because std::clamp needs its bounds in order.
    seasonProgress.currentLevel = std::clamp(seasonProgress.currentLevel, 0, std::max(TotalLevels() - 1, 0));
}

// Changes to the record reach customData only through this call, so a method that alters
// seasonProgress has to end with it or the change is missing at the next load.
void SeasonPassController::SaveCustomData() {
    if (progress)
        progress->customData = lumi::Json::Dump(seasonProgress);
}

// ---- Update

void SeasonPassController::UpdateEvent(const LocalDateTime& now) {
    if (!definition)
        return;
    currentTime = now;
    // Must come before the season check, which compares the record with the calculatedStartTime
    // set here.
    definition->CalculateSchedule(now);
    // Only a later season resets the record: a clock set back into an earlier season (or the
    // days before it) keeps it, and the record keeps naming its own season.
    const int64_t seasonStart = definition->calculatedStartTime.ToUnixSeconds();
    const int64_t recordSeason = seasonProgress.seasonStartTimeStamp;
    // A record stamped 5 June is reset once the start is 5 July, but kept if the start moves to 5
    // May. A record without a stamp is judged by its last update instead: last updated on 3 July,
    // it is older than a season starting 5 July.
    const bool laterSeason = recordSeason != 0 ? recordSeason < seasonStart
                                               : progress->LastUpdateTime() < definition->calculatedStartTime;
    if (laterSeason) {
        Log::Info("[SeasonPass] New season detected! Resetting.");
        // The reset sets the stamp back to 0, so the Active branch below can tie the emptied
        // record to the new season in the same update.
        ResetProgress();
    }
    if (SetStateFromWindow(now) == EventState::Active) {
        // Stamped once per season; the test for 0 also avoids a save at each update.
        if (seasonProgress.seasonStartTimeStamp == 0) {
            seasonProgress.seasonStartTimeStamp = seasonStart;
            SaveCustomData();
        }
    }
    // Comes last because the check for unstamped records needs the time of the previous update,
    // not of this one.
    progress->StampUpdate(now);
}

void SeasonPassController::ResetProgress() {
    seasonProgress.Reset();
    // Reset keeps the array lengths, so they are fitted again to the definition's level count.
    FitArrays();
    SaveCustomData();
}

// ---- Stars

void SeasonPassController::AddStars(int stars, const std::string& source) {
    // Stars that arrive outside the Active state are dropped, not kept for later.
    if (State() != EventState::Active) {
        Log::Warning(lumi::Format("[SeasonPass] Cannot add stars - event not active. State: {0}",
                                  EventStateName(State())));
        return;
    }
    seasonProgress.currentStars += stars;
    seasonProgress.totalStarsEarned += stars;
    const int perLevel = definition->starsPerLevel;
    // One gain can cross several levels: with 10 stars a level, 7 stars at level 0 plus 25 make
    // 32, which ends at level 3 with 2 stars left. At the last level the loop stops and stars pile
    // up. Without the perLevel test, a level size of 0 would lift the player straight to the last
    // level.
    while (perLevel > 0 && seasonProgress.currentStars >= perLevel &&
           seasonProgress.currentLevel < TotalLevels() - 1) {
        seasonProgress.currentLevel += 1;
        seasonProgress.currentStars -= perLevel;
        Log::Info(lumi::Format("[SeasonPass] 🎉 Level up! Now level {0}", seasonProgress.currentLevel + 1));
        OnLevelUp(seasonProgress.currentLevel);
    }
    // A single save after the loop covers the stars and all levels gained; OnLevelUp has run
    // before it.
    SaveCustomData();
    Log::Info(lumi::Format("[SeasonPass] +{0} stars from {1}. Level {2}, stars {3}/{4}", stars, source,
                           seasonProgress.currentLevel + 1, seasonProgress.currentStars, perLevel));
}

// ---- Claims

bool SeasonPassController::CanClaim(int level, bool premium) const {
    // The current level itself counts as reached, so currentLevel 3 opens levels 0 to 3. The
    // definition is tested first, and the premium track also needs the pass.
    if (!definition || State() != EventState::Active || level < 0 || level >= TotalLevels() ||
        level > seasonProgress.currentLevel || (premium && !seasonProgress.hasPremiumPass))
        return false;
    const std::vector<bool>& claimed =
        premium ? seasonProgress.claimedPremiumRewards : seasonProgress.claimedFreeRewards;
    // The array's own length is checked as well, so a level without a flag is refused instead of
    // being read past the end.
    return level < static_cast<int>(claimed.size()) && !claimed[static_cast<size_t>(level)];
}

bool SeasonPassController::CanClaimFreeReward(int level) const {
    return CanClaim(level, false);
}

bool SeasonPassController::CanClaimPremiumReward(int level) const {
    return CanClaim(level, true);
}

std::shared_ptr<RewardData> SeasonPassController::Claim(int level, bool premium) {
    const char* track = premium ? "premium" : "free";
    // The check is repeated here, so a caller may claim without asking first and gets null on
    // refusal.
    if (!CanClaim(level, premium)) {
        Log::Warning(lumi::Format("[SeasonPass] Cannot claim {0} reward at level {1}", track, level + 1));
        return nullptr;
    }
    std::shared_ptr<RewardData> reward =
        premium ? definition->GetPremiumRewardForLevel(level) : definition->GetFreeRewardForLevel(level);
    // A level with no reward on this track returns before its flag is set, so nothing is recorded
    // as claimed.
    if (!reward)
        return nullptr;
    (premium ? seasonProgress.claimedPremiumRewards : seasonProgress.claimedFreeRewards)[static_cast<size_t>(level)] =
        true;
    // The claim is saved before the reward is handed over; a second call for the same level and
    // track then gets null.
    SaveCustomData();
    Log::Info(lumi::Format("[SeasonPass] Claimed {0} reward at level {1}: {2} x{3}", track, level + 1,
                           RewardTypeName(reward->type), reward->amount));
    return reward;
}

std::shared_ptr<RewardData> SeasonPassController::ClaimFreeReward(int level) {
    return Claim(level, false);
}

std::shared_ptr<RewardData> SeasonPassController::ClaimPremiumReward(int level) {
    return Claim(level, true);
}

// Claims both tracks of the one level given, free first. A refused track is left out, so the
// result holds from none to two rewards.
std::vector<std::shared_ptr<RewardData>> SeasonPassController::ClaimAllRewards(int level) {
    std::vector<std::shared_ptr<RewardData>> claimed;
    if (auto reward = ClaimFreeReward(level))
        claimed.push_back(std::move(reward));
    if (auto reward = ClaimPremiumReward(level))
        claimed.push_back(std::move(reward));
    return claimed;
}

bool SeasonPassController::CanClaim() {
    for (int level = 0; level <= seasonProgress.currentLevel; ++level)
        if (CanClaimFreeReward(level) || CanClaimPremiumReward(level))
            return true;
    return false;
}

// Hands out one reward a call and returns null when no level up to the current one is claimable.
std::shared_ptr<RewardData> SeasonPassController::ClaimReward() {
    for (int level = 0; level <= seasonProgress.currentLevel; ++level) {
        if (CanClaimFreeReward(level))
            return ClaimFreeReward(level);
        if (CanClaimPremiumReward(level))
            return ClaimPremiumReward(level);
    }
    return nullptr;
}

// At level 2 without the pass and with level 0 claimed this gives 2; with the pass and no premium
// reward claimed it gives 5. Outside the Active state it gives 0.
int SeasonPassController::GetAvailableRewardCount() const {
    int count = 0;
    for (int level = 0; level <= seasonProgress.currentLevel; ++level)
        count += (CanClaimFreeReward(level) ? 1 : 0) + (CanClaimPremiumReward(level) ? 1 : 0);
    return count;
}

// Counts set flags whatever the event's state, so the figure still stands after the season has
// ended.
int SeasonPassController::GetClaimedFreeRewardsCount() const {
    return static_cast<int>(
        std::count(seasonProgress.claimedFreeRewards.begin(), seasonProgress.claimedFreeRewards.end(), true));
}

int SeasonPassController::GetClaimedPremiumRewardsCount() const {
    return static_cast<int>(
        std::count(seasonProgress.claimedPremiumRewards.begin(), seasonProgress.claimedPremiumRewards.end(), true));
}

void SeasonPassController::PurchasePremiumPass() {
    if (seasonProgress.hasPremiumPass) {
        Log::Warning("[SeasonPass] Player already has premium pass");
        return;
    }
    // Applies to levels already reached too: bought at currentLevel 4, the pass opens five premium
    // rewards at once. ResetProgress takes it away again, so it lasts one season.
    seasonProgress.hasPremiumPass = true;
    seasonProgress.premiumPurchaseDate = currentTime;
    SaveCustomData();
    Log::Info("[SeasonPass] Premium pass purchased!");
    OnPremiumPurchased();
}

SeasonPassProgressInfo SeasonPassController::BuildProgressInfo() const {
    SeasonPassProgressInfo info;
    if (!definition)
        return info;
    info.currentLevel = seasonProgress.currentLevel;
    info.currentStars = seasonProgress.currentStars;
    info.starsPerLevel = definition->starsPerLevel;
    info.totalLevels = definition->totalLevels;
    info.totalStarsEarned = seasonProgress.totalStarsEarned;
    info.hasPremiumPass = seasonProgress.hasPremiumPass;
    // These point into the controller and its definition, so the info must not outlive them. A
    // later claim shows through the pointers, while the copied numbers keep their old values.
    info.claimedFreeRewards = &seasonProgress.claimedFreeRewards;
    info.claimedPremiumRewards = &seasonProgress.claimedPremiumRewards;
    info.rewards = &definition->rewards;
    info.timeUntilEnd = definition->calculatedEndTime - Now();
    // Uses the 0-based level, so level 25 of 50 gives 0.5 and the last level 0.98, not 1.
    info.progressPercentage = info.totalLevels > 0
                                  ? static_cast<float>(info.currentLevel) / static_cast<float>(info.totalLevels)
                                  : 0.0f;
    // Can exceed 1 at the last level, where stars are no longer spent: 25 stars with a level size
    // of 10 give 2.5.
    info.starsProgressPercentage =
        info.starsPerLevel > 0 ? static_cast<float>(info.currentStars) / static_cast<float>(info.starsPerLevel)
                               : 0.0f;
    return info;
}

// ---- Hooks

void SeasonPassController::OnEventStart() {
    Log::Info("[SeasonPass] Season started: " + definition->displayName);
}

void SeasonPassController::OnEventEnd() {
    Log::Info(lumi::Format("[SeasonPass] Season ended: {0}. Reached level {1}/{2} with {3} stars",
                           definition->displayName, seasonProgress.currentLevel + 1, TotalLevels(),
                           seasonProgress.totalStarsEarned));
}

void SeasonPassController::OnEventExpired() {
    Log::Info(lumi::Format("[SeasonPass] Season expired: {0}. Reached level {1}/{2}, premium: {3}",
                           definition->displayName, seasonProgress.currentLevel + 1, TotalLevels(),
                           seasonProgress.hasPremiumPass ? "yes" : "no"));
}

// Called by AddStars once for each level gained, with the 0-based level just reached.
void SeasonPassController::OnLevelUp(int newLevel) {
    Log::Info(lumi::Format("[SeasonPass] Reached level {0}", newLevel + 1));
}

void SeasonPassController::OnPremiumPurchased() {
    Log::Info("[SeasonPass] Premium rewards unlocked for this season");
}

}  // namespace Lumivale::Events
