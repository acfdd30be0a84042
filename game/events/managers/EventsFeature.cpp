/*
 * Connects the live events to the game through one static call that fills the scene services, the
 * event controllers, the window templates and the scene dump. Each controller registration pairs a
 * definition type with the controller type that runs it. The dump section is a callback, so its
 * follower counts are taken when the callback runs and not at registration.
 */
#include "game/events/managers/EventsFeature.h"

#include "engine/app/SceneDump.h"

#include "game/events/challenge/WeeklyChallengeController.h"
#include "game/events/dailyreward/DailyRewardController.h"
#include "game/events/dailyreward/DailyRewardDefinition.h"
#include "game/events/dailyreward/DailyRewardWindowTemplate.h"
#include "game/events/managers/EventControllers.h"
#include "game/events/managers/EventManager.h"
#include "game/events/seasonpass/SeasonPassController.h"
#include "game/events/seasonpass/SeasonPassDefinition.h"
#include "game/events/seasonpass/SeasonPassWindowTemplate.h"
#include "game/scene/GameWindowTemplates.h"
#include "game/scene/SceneServices.h"
#include "game/screens/windows/ScreenIds.h"

using namespace Lumivale::Events;

void EventsFeature::Register() {
    SceneServices::Add<EventManager>("EventManager");
    EventControllers::Register<DailyRewardDefinition, DailyRewardController>();
    EventControllers::Register<SeasonPassDefinition, SeasonPassController>();
    EventControllers::Register<WeeklyChallengeDefinition, WeeklyChallengeController>();
    // The builder functions are handed over by name under their screen ids; no window is built at
    // this point.
    GameWindowTemplates::Add(ScreenIds::DailyRewardWindow, BuildDailyRewardWindow);
    GameWindowTemplates::Add(ScreenIds::SeasonPassWindow, BuildSeasonPassWindow);
    // The scene dump's "eventManager": who follows the manager's announcements, by class.
    lumi::SceneDump::AddSection("eventManager", [](lumi::Scene&) {
        lumi::JsonValue followers = lumi::JsonValue::object();
        // The manager is looked up at each call instead of being captured; while there is none,
        // the section is an empty object.
        if (const EventManager* events = lumi::Singleton<EventManager>::Instance()) {
            followers["OnEventStateChanged"] = events->OnEventStateChanged.CountByOwnerKind();
            followers["OnRewardClaimed"] = events->OnRewardClaimed.CountByOwnerKind();
        }
        return followers;
    });
}
