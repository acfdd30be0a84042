/*
 * Gives the daily panels one shared text for the current local day, to compare with their stored
 * dates.
 */
#include "game/shop/core/ShopDates.h"

#include "engine/clock/Clock.h"
#include "game/board/time/TimeManager.h"

std::string ShopTodayText() {
    TimeManager* time = TimeManager::Instance();
    const lumi::LocalDateTime today = time ? time->GetTodayLocal() : lumi::Clock::LocalNow().Date();
    return today.ToString("yyyy-MM-dd");
}
