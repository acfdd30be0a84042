// Numbers in the two event files that no run of the game writes: each is read into the range its
// rule can use (the sanitizer build stops the test at any overflow), and none makes a balance
// negative or multiplies a reward.
#include <gtest/gtest.h>

#include <climits>
#include <functional>
#include <ostream>
#include <string>

#include "engine/data/DataFolder.h"
#include "engine/data/Json.h"
#include "engine/data/ReadLimits.h"
#include "game/board/progress/PlayerProgress.h"
#include "game/events/adreward/DailyAdRewardController.h"
#include "game/events/dailyreward/DailyRewardController.h"
#include "game/events/gifts/RelationshipGiftController.h"
#include "game/events/managers/EventManager.h"
#include "game/events/seasonpass/SeasonPassController.h"
#include "game/events/wordgame/WordGuessingController.h"
#include "game/orders/rewards/RewardData.h"
#include "tests/game/events/support/EventsTest.h"

namespace {

using lumi::DataFolder;
using lumi::JsonValue;
using lumi::ReadLimits;
using namespace Lumivale::Events;

// Where the number goes: a definition of "events_config.json", the kind's record in an event's
// customData, or an event's own progress record of "events_save.json".
enum class Place { Config, KindRecord, ProgressRecord };

// One case of the suite: value goes to pointer inside place, then check looks at the manager that
// has read the changed file. The value is a JsonValue rather than an int, so a case can hold a
// fraction such as 99.9 or a double that fits no integer.
struct FileNumber {
    const char* name;
    Place place;
    const char* eventId;  // of the record; unused for the config
    const char* pointer;  // JSON pointer into the config, the kind's record or the progress record
    JsonValue value;
    std::function<void(EventManager&)> check;
};
// GoogleTest finds this by argument lookup in the namespace of FileNumber and uses it when it
// shows a case; without it the struct would be printed as raw bytes.
void PrintTo(const FileNumber& c, std::ostream* os) {
    *os << c.name;
}

class EventFilesTest : public EventsTest {
protected:
    // The run ends as the game quits; the files stay for the next StartEvents.
    void Quit() {
        // The quit message comes first, while the manager still exists to receive it; its object
        // is destroyed only after that. The step of zero seconds comes last, so no game time
        // passes between one run and the next.
        scene.SendApplicationQuit();
        lumi::Object::Destroy(&manager->GetObject());
        scene.Step(0);
    }
};

class EventFileNumbersTest : public EventFilesTest, public ::testing::WithParamInterface<FileNumber> {
protected:
    // The game's files as a first start wrote them, with the case's number put in, read by a new run.
    void StartOnChangedFiles() {
        // The first run is there only to write both files. The change then goes into files the
        // game itself made, so one number is all that differs from a normal second start.
        StartEvents();
        Quit();
        const FileNumber& c = GetParam();
        if (c.place == Place::Config) {
            // The pointer is taken as written, with nothing here to check that it names a field
            // the game reads. It has to match the key in the file exactly, list index included:
            // "/dailyRewards/0/totalDays" is a field of the first login event.
            JsonValue config = ReadJson(EventManager::kConfigFileName);
            config[JsonValue::json_pointer(c.pointer)] = c.value;
            ASSERT_TRUE(DataFolder::WriteText(EventManager::kConfigFileName, config.dump(4)));
        } else {
            JsonValue save = ReadJson(EventManager::kSaveFileName);
            // The records are taken by reference, so a change lands in save itself; with a copy
            // the file would be written back as it was.
            for (JsonValue& record : save["savedEvents"]) {
                if (record["eventId"] != c.eventId)
                    continue;
                // The progress record's own fields, such as "state", lie directly in the outer
                // document, so the pointer can start at the record.
                if (c.place == Place::ProgressRecord) {
                    record[JsonValue::json_pointer(c.pointer)] = c.value;
                } else {
                    // customData is a string that holds a JSON text of its own, and a pointer into
                    // the outer document cannot reach inside it. The text is parsed, changed and
                    // put back as a string, which keeps the outer record in the shape the game
                    // reads.
                    JsonValue kind = JsonValue::parse(record["customData"].get<std::string>());
                    kind[JsonValue::json_pointer(c.pointer)] = c.value;
                    record["customData"] = kind.dump();
                }
            }
            ASSERT_TRUE(DataFolder::WriteText(EventManager::kSaveFileName, save.dump(4)));
        }
        // This second start is the one under test: it is the first to read the changed number.
        StartEvents();
    }
};

// Null comes back for an unknown id and also for an id whose event is of another kind. The failure
// is recorded with the id and the null is still returned, so the callers below that dereference
// the result depend on id and type belonging together.
template <class Controller>
std::shared_ptr<Controller> Get(EventManager& events, const char* id) {
    auto controller = events.GetEventController<Controller>(id);
    EXPECT_TRUE(controller) << id;
    return controller;
}
// Definition() gives the general type; the cast gets at the fields of one kind, such as
// cooldownHours. Definition stands first in the template list because callers name both types, and
// the two must be of the same kind.
template <class Definition, class Controller>
std::shared_ptr<Definition> DefinitionOf(EventManager& events, const char* id) {
    return std::dynamic_pointer_cast<Definition>(Get<Controller>(events, id)->Definition());
}
// The id is that of the built-in gift event. It is the same event the "/relationshipGifts/0"
// pointers change, so the file's first entry and this lookup must go on meaning one event.
auto Gift(EventManager& events) {
    return DefinitionOf<RelationshipGiftDefinition, RelationshipGiftController>(events, "relationship_gift");
}
auto Season(EventManager& events) {
    return DefinitionOf<SeasonPassDefinition, SeasonPassController>(events, "season_pass");
}
auto Words(EventManager& events) {
    return DefinitionOf<WordGuessingDefinition, WordGuessingController>(events, "daily_word_game");
}
auto Ad(EventManager& events) {
    return DefinitionOf<DailyAdRewardDefinition, DailyAdRewardController>(events, "daily_ad_reward");
}
auto Login(EventManager& events) {
    return DefinitionOf<DailyRewardDefinition, DailyRewardController>(events, "weekly_daily_reward");
}

// The check runs before the forced update and the two minutes of play, so it sees the values as
// the start left them. The passes after it then calculate with the same numbers, along with
// whatever the check claimed or added.
TEST_P(EventFileNumbersTest, AreReadIntoTheRangesTheirRulesUse) {
    StartOnChangedFiles();
    // A fatal assertion, because the next line dereferences the manager.
    ASSERT_TRUE(manager);
    GetParam().check(*manager);
    manager->UpdateAllEvents();
    Run(120);  // two minute passes over every event
}

// A double holds 1e300 but no integer type does, and in C++ converting such a double to an integer
// is undefined. A reader has to limit the number while it is still a double; limiting it after the
// conversion would be too late.
constexpr double kHuge = 1e300;

INSTANTIATE_TEST_SUITE_P(
    Numbers, EventFileNumbersTest,
    ::testing::Values(
        // A gift every 0 hours refilled the stack at every start.
        FileNumber{"GiftCooldownZero", Place::Config, "", "/relationshipGifts/0/cooldownHours", 0,
                   [](EventManager& e) { EXPECT_EQ(Gift(e)->cooldownHours, 1); }},
        FileNumber{"GiftCooldownNegative", Place::Config, "", "/relationshipGifts/0/cooldownHours", -8,
                   [](EventManager& e) { EXPECT_EQ(Gift(e)->cooldownHours, 1); }},
        FileNumber{"GiftCooldownHuge", Place::Config, "", "/relationshipGifts/0/cooldownHours", kHuge,
                   [](EventManager& e) { EXPECT_EQ(Gift(e)->cooldownHours, RelationshipGiftDefinition::kMaxCooldownHours); }},
        FileNumber{"GiftStacksIntMax", Place::Config, "", "/relationshipGifts/0/maxStacks", INT_MAX,
                   [](EventManager& e) { EXPECT_EQ(Gift(e)->maxStacks, RelationshipGiftDefinition::kMaxStacks); }},
        FileNumber{"GiftStacksZero", Place::Config, "", "/relationshipGifts/0/maxStacks", 0,
                   [](EventManager& e) { EXPECT_EQ(Gift(e)->maxStacks, 1); }},
        FileNumber{"GiftAmountNegative", Place::Config, "", "/relationshipGifts/0/serializedGiftReward/amount", -5,
                   [](EventManager& e) { EXPECT_EQ(Gift(e)->giftReward->amount, 0); }},
        // A login reward of -1 000 000 coins took the balance below 0.
        FileNumber{"LoginAmountNegative", Place::Config, "", "/dailyRewards/0/serializedRewards/0/amount", -1000000,
                   [](EventManager& e) {
                       // A balance of 50 makes both wrong outcomes visible: a negative amount
                       // would pull it down and a reward turned positive would push it up. The
                       // claim itself still has to succeed, with 50 coins before and after it.
                       PlayerProgress::SetCoins(50);
                       ASSERT_TRUE(e.ClaimReward("weekly_daily_reward"));
                       EXPECT_EQ(PlayerProgress::Coins(), 50);
                   }},
        FileNumber{"LoginAmountFraction", Place::Config, "", "/dailyRewards/0/serializedRewards/0/amount", 99.9,
                   [](EventManager& e) { EXPECT_EQ(Login(e)->rewards[0]->amount, 99); }},
        FileNumber{"LoginDaysHuge", Place::Config, "", "/dailyRewards/0/totalDays", 1e7,
                   [](EventManager& e) { EXPECT_EQ(Login(e)->totalDays, DailyRewardDefinition::kMaxDays); }},
        // Ten million levels or tries took 8 to 15 GB when their window opened.
        FileNumber{"SeasonLevelsHuge", Place::Config, "", "/seasonPasses/0/totalLevels", 1e7,
                   [](EventManager& e) { EXPECT_EQ(Season(e)->totalLevels, SeasonPassDefinition::kMaxLevels); }},
        FileNumber{"SeasonLevelsNegative", Place::Config, "", "/seasonPasses/0/totalLevels", -3,
                   [](EventManager& e) { EXPECT_EQ(Season(e)->totalLevels, 1); }},
        FileNumber{"SeasonStarsZero", Place::Config, "", "/seasonPasses/0/starsPerLevel", 0,
                   [](EventManager& e) {
                       // With a price of 0 stars a level, no number of stars would ever be used
                       // up. Read as 1, the arithmetic is plain: 3 stars at 1 star each reach
                       // level 3.
                       EXPECT_EQ(Season(e)->starsPerLevel, 1);
                       Get<SeasonPassController>(e, "season_pass")->AddStars(3, "Order Completion");
                       EXPECT_EQ(Get<SeasonPassController>(e, "season_pass")->Record().currentLevel, 3);
                   }},
        FileNumber{"SeasonDurationIntMax", Place::Config, "", "/seasonPasses/0/durationDays", INT_MAX,
                   [](EventManager& e) { EXPECT_EQ(Season(e)->durationDays, EventDefinition::kMaxDurationDays); }},
        FileNumber{"WordTriesHuge", Place::Config, "", "/wordGuessing/0/maxAttempts", 1e7,
                   [](EventManager& e) { EXPECT_EQ(Words(e)->maxAttempts, WordGuessingDefinition::kMaxAttempts); }},
        // A word of a million letters hung the game.
        FileNumber{"WordLengthHuge", Place::Config, "", "/wordGuessing/0/wordLength", 1000000,
                   [](EventManager& e) { EXPECT_EQ(Words(e)->wordLength, WordGuessingDefinition::kMaxWordLength); }},
        FileNumber{"WordLengthZero", Place::Config, "", "/wordGuessing/0/wordLength", 0,
                   [](EventManager& e) { EXPECT_EQ(Words(e)->wordLength, 2); }},
        // An ad worth -1000 energy emptied the bar.
        FileNumber{"AdEnergyNegative", Place::Config, "", "/dailyAdRewards/0/energyPerDay", -1000,
                   [](EventManager& e) {
                       // Both the definition and the progress info are checked, since the second
                       // is what the controller hands out as the reward's size.
                       EXPECT_EQ(Ad(e)->energyPerDay, 0);
                       EXPECT_EQ(Get<DailyAdRewardController>(e, "daily_ad_reward")->BuildProgressInfo().energyReward, 0);
                   }},
        FileNumber{"AdEnergyHuge", Place::Config, "", "/dailyAdRewards/0/energyPerDay", kHuge,
                   [](EventManager& e) { EXPECT_EQ(Ad(e)->energyPerDay, PlayerProgress::HARD_CAP_ENERGY); }},
        // A million saved gifts gave a million hearts.
        FileNumber{"SavedGiftStacksHuge", Place::KindRecord, "relationship_gift", "/currentStacks", 1000000,
                   [](EventManager& e) {
                       // The saved 1000000 comes back as a stack of 3. This is a much tighter
                       // limit than one that merely keeps an int from overflowing.
                       EXPECT_EQ(Get<RelationshipGiftController>(e, "relationship_gift")->Record().currentStacks, 3);
                   }},
        FileNumber{"SavedGiftClaimsIntMax", Place::KindRecord, "relationship_gift", "/totalGiftsClaimed", INT_MAX,
                   [](EventManager& e) {
                       // A claim adds 1 to the total, and INT_MAX + 1 would overflow a signed int.
                       // The total is limited when it is read, which leaves room above it to count
                       // on.
                       const auto gifts = Get<RelationshipGiftController>(e, "relationship_gift");
                       ASSERT_TRUE(gifts->ClaimReward());
                       // The limit holds for reading, not for counting: the saved total becomes
                       // kMaxCount and the claim then makes it one more.
                       EXPECT_EQ(gifts->Record().totalGiftsClaimed, ReadLimits::kMaxCount + 1);
                   }},
        FileNumber{"SavedSeasonLevelNegative", Place::KindRecord, "season_pass", "/currentLevel", -7,
                   [](EventManager& e) {
                       EXPECT_EQ(Get<SeasonPassController>(e, "season_pass")->Record().currentLevel, 0);
                       // Levels are indexes into the claim arrays, so a negative one has to be
                       // refused before it is used as an index. The level passed here is the same
                       // -7 the file held.
                       EXPECT_FALSE(Get<SeasonPassController>(e, "season_pass")->CanClaimFreeReward(-7));
                   }},
        FileNumber{"SavedSeasonLevelIntMax", Place::KindRecord, "season_pass", "/currentLevel", INT_MAX,
                   [](EventManager& e) { EXPECT_EQ(Get<SeasonPassController>(e, "season_pass")->Record().currentLevel, 49); }},
        FileNumber{"SavedSeasonStarsHuge", Place::KindRecord, "season_pass", "/currentStars", kHuge,
                   [](EventManager& e) {
                       // Stars are limited on reading, then 3 are added, so the sum is at most
                       // kMaxCount + 3. Levels are paid for out of that sum at 10 stars each.
                       const auto season = Get<SeasonPassController>(e, "season_pass");
                       season->AddStars(3, "Order Completion");
                       // Levels count from 0, so 49 is the last of the 50; the stars left over
                       // must not carry the season past it.
                       EXPECT_EQ(season->Record().currentLevel, 49);
                       // An upper bound and not an exact value, because the levels climbed on the
                       // way have used up part of the stars.
                       EXPECT_LE(season->Record().currentStars, ReadLimits::kMaxCount + 3);
                   }},
        FileNumber{"SavedWordTriesNegative", Place::KindRecord, "daily_word_game", "/attemptsUsed", -5,
                   [](EventManager& e) {
                       // Had -5 stayed, five more guesses would have been open than the event
                       // allows.
                       EXPECT_EQ(Get<WordGuessingController>(e, "daily_word_game")->BuildProgressInfo().attemptsUsed, 0);
                   }},
        FileNumber{"SavedWordsFoundIntMax", Place::KindRecord, "daily_word_game", "/totalWordsFound", INT_MAX,
                   [](EventManager& e) {
                       // Nothing is added in this case, so the result is the reading limit itself;
                       // the gift case above ends one higher because of its claim.
                       EXPECT_EQ(Get<WordGuessingController>(e, "daily_word_game")->BuildProgressInfo().totalWordsFound,
                                 ReadLimits::kMaxCount);
                   }},
        FileNumber{"SavedAdsIntMax", Place::KindRecord, "daily_ad_reward", "/totalAdsClaimed", INT_MAX,
                   [](EventManager& e) {
                       EXPECT_EQ(Get<DailyAdRewardController>(e, "daily_ad_reward")->BuildProgressInfo().totalAdsClaimed,
                                 ReadLimits::kMaxCount);
                   }},
        FileNumber{"ProgressStateHuge", Place::ProgressRecord, "season_pass", "/state", kHuge,
                   [](EventManager& e) {
                       // 1e300 names no state at all. The season must still come out as Active,
                       // which is what its dates give on the day the test starts.
                       EXPECT_EQ(Get<SeasonPassController>(e, "season_pass")->State(), EventState::Active);
                   }},
        FileNumber{"ProgressTimeHuge", Place::ProgressRecord, "season_pass", "/lastUpdateTimeStamp", kHuge,
                   [](EventManager& e) {
                       // Times have an upper limit of their own, apart from the one for counts, so
                       // that later sums and differences with them stay in range.
                       EXPECT_EQ(Get<SeasonPassController>(e, "season_pass")->Progress()->lastUpdateTimeStamp,
                                 ReadLimits::kLatestTime);
                   }},
        FileNumber{"ProgressTimeNegative", Place::ProgressRecord, "relationship_gift", "/lastClaimTimeStamp", -kHuge,
                   [](EventManager& e) {
                       // The lower end for a time is 0, the start of Unix time; a negative number
                       // is raised to it.
                       EXPECT_EQ(Get<RelationshipGiftController>(e, "relationship_gift")->Progress()->lastClaimTimeStamp, 0);
                   }}),
    [](const auto& info) { return std::string(info.param.name); });

// A kind's record that cannot be read starts its event afresh; the progress file as it was is
// kept aside first, so that the next save, which writes the fresh record, loses nothing.
TEST_F(EventFilesTest, ABrokenRecordKeepsTheProgressFileAsideBeforeItsEventStartsAfresh) {
    // These are the six events a first start saves, one of each kind. Every round goes on with the
    // files the round before left behind, so a kind is also broken after others have been started
    // afresh.
    for (const char* id : {"weekly_daily_reward", "relationship_gift", "season_pass", "daily_word_game",
                           "daily_ad_reward", "daily_shop_offer"}) {
        SCOPED_TRACE(id);
        // This start and quit give the round a save in which every record can be read, the one
        // broken in the round before included. Only the record broken next can then cause a kept
        // file.
        StartEvents();
        Quit();
        JsonValue save = ReadJson(EventManager::kSaveFileName);
        // The text put into customData ends inside an open string, so it cannot be parsed. The
        // outer file stays valid JSON, which means the fault shows only when the event's own
        // record is read and not when the file is.
        for (JsonValue& record : save["savedEvents"])
            if (record["eventId"] == id)
                record["customData"] = "{\"cut short";
        // The text is held in a variable so that the kept file can be compared with it byte for
        // byte.
        const std::string broken = save.dump(4);
        ASSERT_TRUE(DataFolder::WriteText(EventManager::kSaveFileName, broken));

        StartEvents();
        int kept = 0;
        for (const std::string& name : DataFolder::List()) {
            // Only the start of the name is compared, as the part after ".corrupt_" is not known
            // to the test.
            if (name.starts_with(std::string(EventManager::kSaveFileName) + ".corrupt_")) {
                // Equal text shows that the copy was taken before any save of this start; a later
                // copy would hold the fresh record.
                EXPECT_EQ(DataFolder::ReadText(name), broken);
                // Removed so that the next round counts only its own file; otherwise the second
                // round would find 2.
                ASSERT_TRUE(DataFolder::Delete(name));
                ++kept;
            }
        }
        // Exactly one: none would mean the progress was lost, and more would mean that a single
        // broken record had the file kept several times.
        EXPECT_EQ(kept, 1);
        Quit();
    }
}

}  // namespace
