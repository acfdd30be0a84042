/*
 * Gives a new definition the ad manager's daily reward zone and bounds its energy amount.
 */
#include "game/events/adreward/DailyAdRewardDefinition.h"

#include "engine/data/ReadLimits.h"
#include "game/board/progress/PlayerProgress.h"
#include "game/shop/ads/AdManager.h"

namespace Lumivale::Events {

DailyAdRewardDefinition::DailyAdRewardDefinition() : adZoneId(AdManager::DailyRewardZone()) {}

void DailyAdRewardDefinition::HoldWithinRanges() {
    // The base limits are applied by this explicit call, before the one for this class's own
    // field.
    EventDefinition::HoldWithinRanges();
    lumi::ReadLimits::Hold(energyPerDay, 0, PlayerProgress::HARD_CAP_ENERGY);
}

}  // namespace Lumivale::Events
