#include "game/events/adreward/DailyAdRewardDefinition.h"

#include "engine/core/Log.h"
#include "engine/data/ReadLimits.h"
#include "engine/text/Format.h"
#include "game/board/progress/PlayerProgress.h"
#include "game/shop/ads/AdManager.h"

namespace Lumivale::Events {

DailyAdRewardDefinition::DailyAdRewardDefinition() : adZoneId(AdManager::DailyRewardZone()) {}

bool DailyAdRewardDefinition::IsValid() const {
    return EventDefinition::IsValid() && energyPerDay > 0 && !adZoneId.empty();
}

// The gift is a daily one whatever the file says: today, whatever the schedule type.
void DailyAdRewardDefinition::CalculateSchedule(const lumi::LocalDateTime& now) {
    calculatedStartTime = now.Date();
    calculatedEndTime = calculatedStartTime.AddDays(1);
    lumi::Log::Info(lumi::Format("[DailyAdReward] Schedule (LOCAL): {0} - {1}",
                                 calculatedStartTime.ToString("yyyy-MM-dd HH:mm"),
                                 calculatedEndTime.ToString("yyyy-MM-dd HH:mm")));
}

void DailyAdRewardDefinition::HoldWithinRanges() {
    EventDefinition::HoldWithinRanges();
    lumi::ReadLimits::Hold(energyPerDay, 0, PlayerProgress::HARD_CAP_ENERGY);
}

}  // namespace Lumivale::Events
