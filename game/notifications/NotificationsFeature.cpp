/*
 * Sets up the badge parts of a scene: first the cache, then one object with the providers and the
 * combined badge. The order matters because the hub does not repeat itself: a provider that
 * announced before the cache listened would be lost to indicators made later.
 */
#include "game/notifications/NotificationsFeature.h"

#include "engine/core/Scene.h"
#include "game/notifications/AdDailyEventNotificationProvider.h"
#include "game/notifications/DailyRewardNotificationProvider.h"
#include "game/notifications/DailyShopOfferNotificationProvider.h"
#include "game/notifications/EventsNotificationAggregator.h"
#include "game/notifications/NotificationManager.h"
#include "game/notifications/RelationshipGiftsNotificationProvider.h"
#include "game/notifications/SeasonPassNotificationProvider.h"
#include "game/notifications/WordGuessingNotificationProvider.h"
#include "game/scene/SceneServices.h"

void NotificationsFeature::Register() {
    SceneServices::Add<NotificationManager>("NotificationManager");
    SceneServices::Add([](lumi::Scene& scene, lumi::Object&) {
        lumi::Object* badges = scene.CreateObject("EventBadges");
        badges->AddComponent<DailyRewardNotificationProvider>();
        badges->AddComponent<SeasonPassNotificationProvider>();
        badges->AddComponent<RelationshipGiftsNotificationProvider>();
        badges->AddComponent<AdDailyEventNotificationProvider>();
        badges->AddComponent<WordGuessingNotificationProvider>();
        badges->AddComponent<DailyShopOfferNotificationProvider>();
        // Stands behind the providers, whose badge ids it gathers. A new provider belongs above
        // this line.
        badges->AddComponent<EventsNotificationAggregator>();
    });
}
