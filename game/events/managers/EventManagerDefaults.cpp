/*
 * Supplies the built-in events and the rewards they pay. Small builders each fill one definition;
 * CreateDefaultEventConfig replaces the database with five of them and writes the config file. The
 * daily shop offer is not among the five: MergeNewDefaultEvents adds it by id, both to this set
 * and to a database read from a file. The reward builders at the end serve these definitions and
 * the season table.
 */
#include <algorithm>
#include <memory>
#include <string>

#include "engine/core/Log.h"
#include "engine/text/Format.h"
#include "game/board/items/ItemData.h"
#include "game/board/items/ItemDatabase.h"
#include "game/events/core/RewardVisuals.h"
#include "game/events/files/EventFileRecords.h"
#include "game/events/managers/EventManager.h"

using lumi::Log;
using Type = RewardData::RewardType;

namespace Lumivale::Events {
namespace {

constexpr const char* kDailyShopOfferId = "daily_shop_offer";

// The treasure chests of the season table and the login row, by tier.
constexpr int kChestTiers = 5;
// The relationship gift: a heart, which grandma's home takes as a dedication.
constexpr const char* kGiftItem = "HeartLvl01";

// Tiers outside the range move to its nearest end: 0 gives TreasureChestLvl01 and 9 gives
// TreasureChestLvl05. The fixed zero in the pattern works because a tier has one digit.
std::string ChestItem(int tier) {
    return lumi::Format("TreasureChestLvl0{0}", std::clamp(tier, 1, kChestTiers));
}

// Fills the fields that all kinds share; the caller adds those of its own kind. Progress is stored
// under the id, so an event whose id changes starts with a fresh record.
template <class Definition>
std::shared_ptr<Definition> Make(const char* id, const char* type, const char* name, const char* description,
                                 EventDefinition::EventScheduleType schedule) {
    auto definition = std::make_shared<Definition>();
    definition->eventId = id;
    definition->eventType = type;
    definition->displayName = name;
    definition->description = description;
    definition->scheduleType = schedule;
    return definition;
}

std::shared_ptr<DailyRewardDefinition> WeeklyLogin() {
    auto daily = Make<DailyRewardDefinition>("weekly_daily_reward", "DailyReward", "Weekly Login Rewards",
                                             "Login daily to claim rewards! Resets every Saturday at 00:00.",
                                             EventDefinition::EventScheduleType::WeeklyRecurring);
    // The start day is also named in the description text, so the two have to change together.
    daily->startDayOfWeek = lumi::Weekday::Saturday;
    daily->durationDays = 7;
    // Matches the seven rewards below, one for each day, and the seven days of the window.
    // Changing the length means changing all three.
    daily->totalDays = 7;
    daily->rewards = {
        EventManager::CreateReward(Type::Coins, 100, "Day 1 Coins"),
        EventManager::CreateReward(Type::Coins, 200, "Day 2 Coins"),
        EventManager::CreateReward(Type::Gems, 5, "Day 3 Gems"),
        EventManager::CreateReward(Type::Coins, 300, "Day 4 Coins"),
        EventManager::CreateReward(Type::Gems, 10, "Day 5 Gems"),
        EventManager::CreateItemReward(ChestItem(1), 1, "Day 6 Special Item"),
        EventManager::CreateItemReward(ChestItem(2), 1, "Day 7 Bonus Item"),
    };
    return daily;
}

std::shared_ptr<RelationshipGiftDefinition> RelationshipGift() {
    auto gift =
        Make<RelationshipGiftDefinition>("relationship_gift", "RelationshipGift", "Love Connection",
                                         "Receive a heart gift every 8 hours! Gifts accumulate up to 3.",
                                         EventDefinition::EventScheduleType::Continuous);
    // The 8 hours and the limit of 3 are repeated in the description above, which does not follow
    // the fields by itself.
    gift->cooldownHours = 8;
    gift->maxStacks = 3;
    gift->giftReward = EventManager::CreateItemReward(kGiftItem, 1, "A token of affection");
    return gift;
}

std::shared_ptr<SeasonPassDefinition> SeasonPass() {
    auto season = Make<SeasonPassDefinition>("season_pass", "SeasonPass", "Monthly Season Pass",
                                             "Complete orders to earn stars and unlock amazing rewards!",
                                             EventDefinition::EventScheduleType::MonthlyRecurring);
    season->startDayOfMonth = 1;
    // With 50 levels at 10 stars each, the whole track takes 500 stars, or 20 a day over the 25
    // days.
    season->durationDays = 25;
    season->totalLevels = 50;
    season->starsPerLevel = 10;
    season->premiumProductId = "season_pass_premium";
    season->premiumPrice = 499;
    // Built from totalLevels, so the table has one row for each level whatever the number is.
    season->rewards = EventManager::CreateSeasonPassRewards(season->totalLevels);
    return season;
}

std::shared_ptr<WordGuessingDefinition> WordGame() {
    auto words = Make<WordGuessingDefinition>("daily_word_game", "WordGuessing", "حدس کلمه",
                                              "کلمه ۵ حرفی رو توی ۶ حدس پیدا کن!",
                                              EventDefinition::EventScheduleType::Continuous);
    // The five letters and six guesses also stand in the Persian description, and the words below
    // must have wordLength letters.
    words->wordsFile = "words";
    words->maxAttempts = 6;
    words->wordLength = 5;
    words->enableHints = false;
    // Twenty words that pass the game's own rule (five letters of the alphabet), as the word list has them.
    words->wordList = {"باران", "پدران", "تابان", "جایزه", "دوستی", "راستی", "ضمانت", "پرنده", "ستاره", "مدرسه",
                       "پنجره", "شیرین", "پاییز", "مهتاب", "کبوتر", "گنجشک", "شکوفه", "بنفشه", "سنجاب", "پرستو"};
    return words;
}

std::shared_ptr<DailyAdRewardDefinition> DailyAdReward() {
    auto ad = Make<DailyAdRewardDefinition>("daily_ad_reward", "DailyAdReward", "Daily Energy Reward",
                                            "Watch an ad daily to get 30 energy!",
                                            EventDefinition::EventScheduleType::Continuous);
    // The description names the same 30 energy.
    ad->energyPerDay = 30;
    return ad;
}

// Uses the constant that MergeNewDefaultEvents searches for. With a different id here, the offer
// would not be recognised and would be added again at each load.
std::shared_ptr<DailyShopOfferDefinition> DailyShopOffer() {
    return Make<DailyShopOfferDefinition>(kDailyShopOfferId, "DailyShopOffer", "Daily Shop Offer",
                                          "A special shop offer, available once per day.",
                                          EventDefinition::EventScheduleType::Continuous);
}

}  // namespace

void EventManager::CreateDefaultEventConfig() {
    const lumi::LocalDateTime now = Now();
    // Drops whatever the database held, so the result is the built-in set alone.
    eventDatabase = EventDatabase{};
    const std::shared_ptr<DailyRewardDefinition> daily = WeeklyLogin();
    const std::shared_ptr<RelationshipGiftDefinition> gift = RelationshipGift();
    const std::shared_ptr<SeasonPassDefinition> season = SeasonPass();
    daily->PrepareForSerialization();
    gift->PrepareForSerialization();
    season->PrepareForSerialization();
    // The list's type is spelled out because the elements point to different classes, from which
    // no common type could be deduced; each converts to a pointer to the base.
    for (const std::shared_ptr<EventDefinition>& definition :
         std::initializer_list<std::shared_ptr<EventDefinition>>{daily, gift, season, WordGame(),
                                                                 DailyAdReward()}) {
        definition->CalculateSchedule(now);
        eventDatabase.events.push_back(definition);
    }
    // Written at once, so the next start can read these events from the file. The shop offer
    // follows with a second write when MergeNewDefaultEvents runs.
    SaveEventDatabase();
    Log::Info("[EventManager] ✅ Created default events:");
    Log::Info("[EventManager]   - Daily Reward: " + daily->eventId);
    Log::Info("[EventManager]   - Relationship Gift: " + gift->eventId + ", Reward Item: " +
              (gift->giftReward && gift->giftReward->itemData ? gift->giftReward->itemData->itemId : ""));
    Log::Info(lumi::Format("[EventManager]   - Season Pass: {0} with {1} levels", season->eventId,
                           season->totalLevels));
}

void EventManager::MergeNewDefaultEvents() {
    // Only the id is compared, so an offer that was edited in the config file stays as it is.
    const bool present =
        std::any_of(eventDatabase.events.begin(), eventDatabase.events.end(),
                    [](const auto& definition) { return definition->eventId == kDailyShopOfferId; });
    if (present)
        return;
    const std::shared_ptr<DailyShopOfferDefinition> offer = DailyShopOffer();
    offer->CalculateSchedule(Now());
    eventDatabase.events.push_back(offer);
    Log::Info("[EventManager] 🆕 Added missing event: daily_shop_offer");
    // Saved so that the next load finds the offer present and returns early.
    SaveEventDatabase();
}

// ---- Reward builders

std::shared_ptr<RewardData> EventManager::CreateReward(Type type, int amount,
                                                       const std::string& description) {
    // Leaves itemData unset, so item rewards have to come from CreateItemReward.
    auto reward = std::make_shared<RewardData>();
    reward->type = type;
    reward->amount = amount;
    reward->description = description;
    return WithVisual(reward);
}

std::shared_ptr<RewardData> EventManager::CreateItemReward(const std::string& itemId, int amount,
                                                           const std::string& description) {
    auto reward = std::make_shared<RewardData>();
    reward->type = Type::Item;
    reward->amount = amount;
    reward->description = description;
    // An unknown id leaves this null, yet the reward itself is still returned. Callers therefore
    // check itemData and not just the pointer.
    reward->itemData = ItemDatabase::Find(itemId);
    if (!reward->itemData)
        Log::Error("[EventManager] Could not find item with ID: " + itemId);
    return WithVisual(reward);
}

// Level L (shown from 1): every tenth a chest, every fifth gems, else coins; the premium track
// pays more, with energy on every third.
std::vector<SeasonPassReward> EventManager::CreateSeasonPassRewards(int totalLevels) {
    std::vector<SeasonPassReward> rows;
    // Zero or fewer levels give an empty table.
    for (int i = 0; i < totalLevels; ++i) {
        const int level = i + 1;
        SeasonPassReward row;
        // Stored from 0, while the texts and amounts use the level from 1: the row stored as 9 is
        // shown as level 10.
        row.level = i;
        row.isBigReward = level % 10 == 0;
        // Tens are tested before fives because each ten is also a multiple of five. Level 10 gives
        // a chest, level 15 gives 15 gems and level 7 gives 14 coins.
        if (level % 10 == 0)
            row.freeReward = CreateItemReward(ChestItem(std::min(level / 10, 3)), 1,
                                              lumi::Format("Level {0} Special Chest", level));
        else if (level % 5 == 0)
            row.freeReward = CreateReward(Type::Gems, level, lumi::Format("Level {0} Gems", level));
        else
            row.freeReward = CreateReward(Type::Coins, 2 * level, lumi::Format("Level {0} Coins", level));

        // The order decides the overlaps: level 15 is a multiple of both 3 and 5 and gives gems, 5
        // * 15 / 2 = 37 after integer division. Level 9 gives 18 energy and level 7 gives 28
        // coins.
        if (level % 10 == 0)
            row.premiumReward = CreateItemReward(ChestItem(std::min(level / 5, 5)), 1,
                                                 lumi::Format("Level {0} Premium Chest", level));
        else if (level % 5 == 0)
            row.premiumReward =
                CreateReward(Type::Gems, 5 * level / 2, lumi::Format("Level {0} Premium Gems", level));
        else if (level % 3 == 0)
            row.premiumReward =
                CreateReward(Type::Energy, 2 * level, lumi::Format("Level {0} Premium Energy", level));
        else
            row.premiumReward =
                CreateReward(Type::Coins, 4 * level, lumi::Format("Level {0} Premium Coins", level));
        rows.push_back(std::move(row));
    }
    return rows;
}

}  // namespace Lumivale::Events
