#pragma once

#include <vector>

#include "engine/data/Json.h"
#include "game/events/adreward/DailyAdRewardDefinition.h"
#include "game/events/challenge/WeeklyChallengeDefinition.h"
#include "game/events/core/EventProgress.h"
#include "game/events/dailyreward/DailyRewardDefinition.h"
#include "game/events/gifts/RelationshipGiftDefinition.h"
#include "game/events/seasonpass/SeasonPassDefinition.h"
#include "game/events/shopoffer/DailyShopOfferDefinition.h"
#include "game/events/wordgame/WordGuessingDefinition.h"

namespace Lumivale::Events {

// "events_config.json": one list a kind, in this order. weeklyChallenges is written (empty, as
// no built-in event is one) and never read.
struct EventDatabaseWrapper {
    std::vector<DailyRewardDefinition> dailyRewards;
    std::vector<RelationshipGiftDefinition> relationshipGifts;
    std::vector<SeasonPassDefinition> seasonPasses;
    std::vector<WeeklyChallengeDefinition> weeklyChallenges;
    std::vector<WordGuessingDefinition> wordGuessing;
    std::vector<DailyAdRewardDefinition> dailyAdRewards;
    std::vector<DailyShopOfferDefinition> dailyShopOffers;
};

LUMI_JSON_RECORD(EventDatabaseWrapper, dailyRewards, relationshipGifts, seasonPasses, weeklyChallenges,
                 wordGuessing, dailyAdRewards, dailyShopOffers)

// "events_save.json": every progress record, in the manager's order.
struct EventSaveData {
    std::vector<EventProgress> savedEvents;
};

LUMI_JSON_RECORD(EventSaveData, savedEvents)

}  // namespace Lumivale::Events
