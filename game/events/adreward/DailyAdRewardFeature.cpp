/*
 * Makes the daily ad reward available by pairing its definition type with its controller, and its
 * window id with the function that builds the window.
 */
#include "game/events/adreward/DailyAdRewardFeature.h"

#include "game/events/adreward/DailyAdRewardController.h"
#include "game/events/adreward/DailyAdRewardWindowTemplate.h"
#include "game/events/managers/EventControllers.h"
#include "game/scene/GameWindowTemplates.h"
#include "game/screens/windows/ScreenIds.h"

void DailyAdRewardFeature::Register() {
    Lumivale::Events::EventControllers::Register<Lumivale::Events::DailyAdRewardDefinition,
                                                 Lumivale::Events::DailyAdRewardController>();
    // Hands over the builder function itself; nothing is built at this point.
    GameWindowTemplates::Add(ScreenIds::DailyAdRewardWindow, BuildDailyAdRewardWindow);
}
