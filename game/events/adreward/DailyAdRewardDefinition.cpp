#include "game/events/adreward/DailyAdRewardDefinition.h"

#include "game/shop/ads/AdManager.h"

namespace Lumivale::Events {

DailyAdRewardDefinition::DailyAdRewardDefinition() : adZoneId(AdManager::DailyRewardZone()) {}

}  // namespace Lumivale::Events
