#pragma once

#include <memory>
#include <string>

#include "engine/clock/LocalDateTime.h"
#include "engine/clock/TimeSpan.h"
#include "engine/data/Json.h"
#include "game/events/core/DateText.h"
#include "game/events/gifts/RelationshipGiftDefinition.h"

struct RewardData;

namespace Lumivale::Events {

// The relationship gift's record in the event's customData (compact JSON): the gifts waiting,
// the totals, and the two times of the generation clock as round-trip text.
struct RelationshipGiftProgress {
    lumi::LocalDateTime LastGenerationTime() const {
        return DateText::Read(lastGenerationTimeString, lastGenerationTime_);
    }
    void SetLastGenerationTime(const lumi::LocalDateTime& time) {
        DateText::Write(time, lastGenerationTimeString, lastGenerationTime_);
    }
    lumi::LocalDateTime NextAvailableTime() const { return DateText::Read(nextAvailableTimeString, nextAvailableTime_); }
    void SetNextAvailableTime(const lumi::LocalDateTime& time) {
        DateText::Write(time, nextAvailableTimeString, nextAvailableTime_);
    }

    int currentStacks = 0;
    int totalGiftsClaimed = 0;
    int totalGiftsGenerated = 0;
    std::string lastGenerationTimeString;
    std::string nextAvailableTimeString;

    // Stacks from 0 to the most any gift event keeps (the event's own most is held by its
    // controller), totals within ReadLimits::kMaxCount.
    void HoldWithinRanges() {
        lumi::ReadLimits::Hold(currentStacks, 0, RelationshipGiftDefinition::kMaxStacks);
        lumi::ReadLimits::HoldCount(totalGiftsClaimed);
        lumi::ReadLimits::HoldCount(totalGiftsGenerated);
    }

private:
    mutable lumi::LocalDateTime lastGenerationTime_;
    mutable lumi::LocalDateTime nextAvailableTime_;
};

LUMI_JSON_RECORD(RelationshipGiftProgress, currentStacks, totalGiftsClaimed, totalGiftsGenerated,
                 lastGenerationTimeString, nextAvailableTimeString)

struct RelationshipGiftProgressInfo {
    int currentStacks = 0;
    int maxStacks = 0;
    int cooldownHours = 0;
    lumi::LocalDateTime nextGenerationTime;
    lumi::TimeSpan timeUntilNextGeneration;  // negative once that time has passed
    bool canClaim = false;
    int totalGiftsClaimed = 0;
    int totalGiftsGenerated = 0;
    std::shared_ptr<RewardData> giftReward;  // for display only
};

}  // namespace Lumivale::Events
