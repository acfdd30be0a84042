/*
 * Keeps the daily offer's taken flag in offerProgress, with Save writing it as JSON to the event's
 * customData. Loading a stored record, updating and claiming all run CheckDailyReset, which clears
 * the flag on a later day; CanClaim and GetProgressInfo only read the flag as the last check left
 * it.
 */
#include "game/events/shopoffer/DailyShopOfferController.h"

#include "engine/data/Json.h"
#include "game/events/core/KindRecord.h"
#include "game/orders/rewards/RewardData.h"

namespace Lumivale::Events {

void DailyShopOfferController::OnInitialized() {
    if (progress->customData.empty()) {
        offerProgress = DailyShopOfferProgress();
        Save();
        return;
    }
    // A record that can't be read gives way to a fresh one, so no half-read values stay.
    if (KindRecord::Read(progress->customData, offerProgress, "[DailyShopOffer] Error loading: ") !=
        KindRecord::Outcome::Read)
        offerProgress = DailyShopOfferProgress();
    CheckDailyReset();
}

lumi::LocalDateTime DailyShopOfferController::Today() const {
    TimeManager* time = timeManager.Get();
    return time ? time->GetTodayLocal() : Now().Date();
}

void DailyShopOfferController::UpdateEvent(const lumi::LocalDateTime& now) {
    if (!definition)
        return;
    definition->CalculateSchedule(now);
    progress->state = EventState::Active;
    progress->StampUpdate(now);
    CheckDailyReset();
}

void DailyShopOfferController::CheckDailyReset() {
    // Compares dates, not elapsed hours: a claim at 23:50 is cleared by the first check after
    // midnight.
    if (Today() > offerProgress.LastClaimDate().Date()) {
        offerProgress.hasClaimedToday = false;
        Save();
    }
}

bool DailyShopOfferController::CanClaim() {
    return !offerProgress.hasClaimedToday;
}

std::shared_ptr<RewardData> DailyShopOfferController::ClaimReward() {
    // Checked here too, so the first claim of a new day needn't wait for an update.
    CheckDailyReset();
    if (offerProgress.hasClaimedToday)
        return nullptr;
    offerProgress.hasClaimedToday = true;
    offerProgress.SetLastClaimDate(Now());
    Save();
    auto reward = std::make_shared<RewardData>();
    reward->type = RewardData::RewardType::Coins;
    reward->amount = 0;
    reward->description = "Daily shop offer claimed";
    reward->source = "Event: " + EventId();
    return reward;
}

std::any DailyShopOfferController::GetProgressInfo() {
    DailyShopOfferProgressInfo info;
    info.hasClaimedToday = offerProgress.hasClaimedToday;
    info.canClaim = !offerProgress.hasClaimedToday;
    const lumi::LocalDateTime now = Now();
    // Time to the next local midnight, whether or not the offer is taken: at 21:30 it is 2:30.
    info.timeUntilNextClaim = now.Date().AddDays(1) - now;
    return info;
}

void DailyShopOfferController::ResetProgress() {
    if (!progress)
        return;
    offerProgress = DailyShopOfferProgress();
    progress->state = EventState::Active;
    Save();
}

void DailyShopOfferController::Save() {
    if (progress)
        progress->customData = lumi::Json::Dump(offerProgress);
}

}  // namespace Lumivale::Events
