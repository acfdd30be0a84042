/*
 * Keeps a stack of waiting gifts that grows with time and shrinks with claims, its clock held as
 * two times: the last gift and the next one. Start-up loads or rebuilds the record, pulls its
 * times back to the clock, then adds what fell due offline; after that, updates add gifts one by
 * one and claims take them off. Changes to the stack end in SaveCustomData, which turns
 * giftProgress into the text in progress->customData. UpdateEvent refreshes currentTime, while
 * claims and the window's figures ask Now().
 */
#include "game/events/gifts/RelationshipGiftController.h"

#include <algorithm>
#include <exception>

#include "engine/core/Log.h"
#include "engine/data/Json.h"
#include "engine/text/Format.h"
#include "game/events/core/KindRecord.h"
#include "game/orders/rewards/RewardData.h"

using lumi::Format;
using lumi::Log;

namespace Lumivale::Events {

void RelationshipGiftController::OnInitialized() {
    if (!definition->giftReward) {
        Log::Error("[RelationshipGiftController] giftReward is null for event: " + definition->eventId);
        return;
    }
    if (progress->customData.empty()) {
        Log::Info("[RelationshipGift] ❌ No saved data - creating fresh");
        StartFresh(currentTime);
        Log::Info("[RelationshipGift] ✅ Created fresh progress");
    } else {
        const KindRecord::Outcome outcome =
            KindRecord::Read(progress->customData, giftProgress, "[RelationshipGift] Error loading: ");
        if (outcome == KindRecord::Outcome::Null)
            Log::Warning("[RelationshipGift] Failed to parse customData, creating fresh");
        if (outcome != KindRecord::Outcome::Read) {
            StartEmpty(currentTime);
        } else if (giftProgress.LastGenerationTime() == lumi::LocalDateTime::MinValue()) {
            // The JSON was read but the last gift time came back as MinValue; counted from there,
            // the offline step would fill the stack.
            Log::Warning("[RelationshipGift] Unreadable gift times - starting an empty stack");
            StartEmpty(currentTime);
        } else {
            // The record's own range only caps the stack at kMaxStacks, so a saved 5 is cut to 3
            // here when the event keeps 3.
            giftProgress.currentStacks = std::min(giftProgress.currentStacks, definition->maxStacks);
            LogStacks();
            // Must come before the offline step, which counts forward from the last gift time and
            // expects it no later than now.
            HoldTimesWithin(currentTime);
            ProcessOfflineGeneration(currentTime);
        }
    }
    progress->state = EventState::Active;
    LogStacks();
}

void RelationshipGiftController::StartFresh(const lumi::LocalDateTime& time) {
    giftProgress = RelationshipGiftProgress();
    giftProgress.currentStacks = 1;
    giftProgress.totalGiftsGenerated = 1;
    giftProgress.SetLastGenerationTime(time);
    giftProgress.SetNextAvailableTime(CalculateNextGenerationTime(time));
    SaveCustomData();
}

void RelationshipGiftController::StartEmpty(const lumi::LocalDateTime& time) {
    // The totals are copied before the reset, so a record whose times alone were bad keeps its
    // counts.
    const RelationshipGiftProgress kept = giftProgress;
    giftProgress = RelationshipGiftProgress();
    giftProgress.totalGiftsClaimed = kept.totalGiftsClaimed;
    giftProgress.totalGiftsGenerated = kept.totalGiftsGenerated;
    giftProgress.SetLastGenerationTime(time);
    giftProgress.SetNextAvailableTime(CalculateNextGenerationTime(time));
    SaveCustomData();
}

lumi::LocalDateTime RelationshipGiftController::CalculateNextGenerationTime(const lumi::LocalDateTime& from) const {
    return from.AddHours(definition ? definition->cooldownHours : 0);
}

// Counts the cooldown from the moment passed in, not from when the gift was due: with 8 hours, a
// gift due at 16:00 but added at 16:05 puts the next at 00:05. A full stack changes nothing, times
// included.
void RelationshipGiftController::GenerateGift(const lumi::LocalDateTime& time) {
    if (giftProgress.currentStacks >= definition->maxStacks)
        return;
    ++giftProgress.currentStacks;
    ++giftProgress.totalGiftsGenerated;
    giftProgress.SetLastGenerationTime(time);
    giftProgress.SetNextAvailableTime(CalculateNextGenerationTime(time));
    Log::Info("[RelationshipGift] ✅ Generated new gift");
    LogStacks();
    SaveCustomData();
}

void RelationshipGiftController::UpdateEvent(const lumi::LocalDateTime& now) {
    if (!definition || !progress)
        return;
    currentTime = now;
    // The times are corrected first, since a next time saved under a later clock would keep the
    // comparison below false for too long.
    HoldTimesWithin(now);
    if (giftProgress.currentStacks < definition->maxStacks && now >= giftProgress.NextAvailableTime())
        GenerateGift(now);
    progress->StampUpdate(now);
}

// With an 8 hour cooldown, saved times of 20:00 and 04:00 the next day, met by a clock reading
// 10:00, become 10:00 and 18:00. When neither time is too late it returns before logging or
// saving, which matters because it runs on each update.
void RelationshipGiftController::HoldTimesWithin(const lumi::LocalDateTime& now) {
    const lumi::LocalDateTime latestNext = CalculateNextGenerationTime(now);
    const bool lastLater = giftProgress.LastGenerationTime() > now;
    const bool nextLater = giftProgress.NextAvailableTime() > latestNext;
    if (!lastLater && !nextLater)
        return;
    if (lastLater)
        giftProgress.SetLastGenerationTime(now);
    if (nextLater)
        giftProgress.SetNextAvailableTime(latestNext);
    Log::Info("[RelationshipGift] The clock reads earlier than the saved gift times; the next gift is at most one cooldown away");
    SaveCustomData();
}

// Steps from the last gift in whole cooldowns, so the part of a cooldown already waited is kept.
// With 8 hours, one gift waiting, the last at 08:00 and now 18:00, it adds the 16:00 gift and sets
// the next for 00:00. The loop also stops once the stack reaches maxStacks.
void RelationshipGiftController::ProcessOfflineGeneration(const lumi::LocalDateTime& now) {
    RelationshipGiftProgress& gifts = giftProgress;
    if (gifts.currentStacks >= definition->maxStacks) {
        gifts.SetNextAvailableTime(CalculateNextGenerationTime(now));
        Log::Info("[RelationshipGift] Already at max stacks, no generation");
        return;
    }
    lumi::LocalDateTime t = gifts.LastGenerationTime();
    int added = 0;
    while (t < now && added + gifts.currentStacks < definition->maxStacks) {
        const lumi::LocalDateTime next = CalculateNextGenerationTime(t);
        if (next > now) {
            Log::Info("[RelationshipGift]   ⏳ Next gift at " + next.ToString("HH:mm"));
            break;
        }
        ++added;
        t = next;
    }
    if (added == 0) {
        // Worked out again from the last gift, so a cooldownHours changed since the save applies
        // to the wait under way.
        gifts.SetNextAvailableTime(CalculateNextGenerationTime(gifts.LastGenerationTime()));
        Log::Info("[RelationshipGift] No offline generation needed");
        return;
    }
    gifts.currentStacks += added;
    gifts.totalGiftsGenerated += added;
    gifts.SetLastGenerationTime(t);
    gifts.SetNextAvailableTime(CalculateNextGenerationTime(t));
    Log::Info(Format("[RelationshipGift] Generated {0} gifts offline", added));
    Log::Info(Format("[RelationshipGift]   Total generated: {0}", gifts.totalGiftsGenerated));
    SaveCustomData();
}

std::shared_ptr<RewardData> RelationshipGiftController::ClaimReward() {
    if (!definition || giftProgress.currentStacks <= 0) {
        Log::Warning("[RelationshipGift] No gifts available");
        return nullptr;
    }
    --giftProgress.currentStacks;
    ++giftProgress.totalGiftsClaimed;
    // Only a claim that empties the stack moves the clock: going from 3 to 2 leaves the next time
    // alone, while 1 to 0 at 14:00 with 8 hours sets it to 22:00.
    if (giftProgress.currentStacks == 0) {
        const lumi::LocalDateTime now = Now();
        giftProgress.SetLastGenerationTime(now);
        giftProgress.SetNextAvailableTime(CalculateNextGenerationTime(now));
    }
    // A copy, so that writing the source does not change the definition's shared gift.
    auto reward = std::make_shared<RewardData>(*definition->giftReward);
    reward->source = "Relationship Gift: " + EventId();
    SaveCustomData();
    Log::Info("[RelationshipGift] ✅ Claimed gift");
    LogStacks();
    return reward;
}

RelationshipGiftProgressInfo RelationshipGiftController::BuildProgressInfo() const {
    RelationshipGiftProgressInfo info;
    info.currentStacks = giftProgress.currentStacks;
    info.maxStacks = definition ? definition->maxStacks : 0;
    info.cooldownHours = definition ? definition->cooldownHours : 0;
    // Between two updates the clock may have gone back: the wait shown is never above a cooldown.
    info.nextGenerationTime = std::min(giftProgress.NextAvailableTime(), CalculateNextGenerationTime(Now()));
    info.timeUntilNextGeneration = info.nextGenerationTime - Now();
    info.canClaim = giftProgress.currentStacks > 0;
    info.totalGiftsClaimed = giftProgress.totalGiftsClaimed;
    info.totalGiftsGenerated = giftProgress.totalGiftsGenerated;
    info.giftReward = definition ? definition->giftReward : nullptr;
    return info;
}

void RelationshipGiftController::SaveCustomData() {
    if (!progress)
        return;
    try {
        // If Dump throws, the assignment does not happen and the earlier text stays; the error is
        // logged and the caller goes on.
        progress->customData = lumi::Json::Dump(giftProgress);
        Log::Info("[RelationshipGift] 💾 Saved customData");
    } catch (const std::exception& e) {
        Log::Error(std::string("[RelationshipGift] Error saving: ") + e.what());
    }
}

void RelationshipGiftController::LogStacks() const {
    Log::Info(Format("[RelationshipGift]   Stacks: {0}/{1}", giftProgress.currentStacks,
                     definition ? definition->maxStacks : 0));
    Log::Info("[RelationshipGift]   Next gift: " + giftProgress.NextAvailableTime().ToString("yyyy-MM-dd HH:mm"));
}

void RelationshipGiftController::OnEventStart() {
    Log::Info("[RelationshipGiftController] Event started: " + (definition ? definition->displayName : ""));
}

void RelationshipGiftController::OnEventEnd() {
    Log::Info("[RelationshipGiftController] Event is continuous, no end");
}

void RelationshipGiftController::OnEventExpired() {
    Log::Info("[RelationshipGiftController] Event is continuous, no expiration");
}

void RelationshipGiftController::ResetProgress() {
    if (!progress || !definition)
        return;
    Log::Info("[RelationshipGift] Resetting progress");
    // Zeroes the claimed total as well, and times the new record from currentTime rather than
    // Now().
    StartFresh(currentTime);
    progress->state = EventState::Active;
    Log::Info("[RelationshipGift] ✅ Progress reset");
    LogStacks();
}

}  // namespace Lumivale::Events
