/*
 * Starts the event manager on chosen config and save files and checks what it writes, keeps aside,
 * loads and announces. A test puts its file text in place before StartEvents, because the manager
 * reads the files as it starts, and afterwards reads them back or asks the manager by event id.
 * Time is the test clock's: a run begins at kStart and moves on through Run or Clock::Advance. Two
 * tests go without StartEvents, one to listen during the start and one to use a manager that was
 * never started.
 */
#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>

#include "engine/core/Log.h"
#include "engine/data/DataFolder.h"
#include "engine/data/Json.h"
#include "engine/text/Format.h"
#include "game/events/adreward/DailyAdRewardController.h"
#include "game/events/core/EventProgress.h"
#include "game/events/core/IEventController.h"
#include "game/events/dailyreward/DailyRewardController.h"
#include "game/events/managers/EventManager.h"
#include "game/events/seasonpass/SeasonPassController.h"
#include "game/events/wordgame/PersianAlphabet.h"
#include "tests/game/events/support/EventsTest.h"

namespace {

using lumi::DataFolder;
using lumi::JsonValue;
using lumi::LogCapture;
using lumi::LogLevel;
using namespace Lumivale::Events;

class EventManagerTest : public EventsTest {
protected:
    // The one file of the data folder whose name starts so.
    static std::string KeptAside(const std::string& prefix) {
        std::string found;
        // The rest of the name is unknown to the test, so the file is found by how its name
        // begins; rfind from position 0 can match only there. With no match the test fails and the
        // name returned is empty.
        for (const std::string& name : DataFolder::List())
            if (name.rfind(prefix, 0) == 0)
                found = name;
        EXPECT_FALSE(found.empty()) << prefix;
        return found;
    }
    // The pointer leads into save, so save has to outlive it. An id with no record gives null.
    static const JsonValue* SavedRecord(const JsonValue& save, const std::string& id) {
        for (const JsonValue& record : save["savedEvents"])
            if (record["eventId"] == id)
                return &record;
        return nullptr;
    }
};

TEST_F(EventManagerTest, AFirstStartWritesTheBuiltInEventsAndANewRecordForEach) {
    StartEvents();
    const JsonValue config = ReadJson(EventManager::kConfigFileName);
    for (const char* list : {"dailyRewards", "relationshipGifts", "seasonPasses", "wordGuessing",
                             "dailyAdRewards", "dailyShopOffers"})
        EXPECT_EQ(config[list].size(), 1u) << list;
    EXPECT_TRUE(config["weeklyChallenges"].empty());
    EXPECT_EQ(config["seasonPasses"][0]["serializedRewards"].size(), 50u);
    // Index 5 is the sixth day's reward, the one that is an item and so must be saved with its id.
    EXPECT_EQ(config["dailyRewards"][0]["serializedRewards"][5]["itemId"], "TreasureChestLvl01");
    // The word game's saved words keep its own rule.
    EXPECT_EQ(config["wordGuessing"][0]["wordList"].size(), 20u);
    for (const JsonValue& word : config["wordGuessing"][0]["wordList"])
        EXPECT_TRUE(IsValidPersianWord(word.get<std::string>(), 5)) << word;

    const JsonValue save = ReadJson(EventManager::kSaveFileName);
    ASSERT_EQ(save["savedEvents"].size(), 6u);
    const JsonValue* login = SavedRecord(save, "weekly_daily_reward");
    // Fatal, since the lines below dereference the record.
    ASSERT_NE(login, nullptr);
    EXPECT_EQ((*login)["firstSeenTimeStamp"], kStart.ToUnixSeconds());
    EXPECT_FALSE((*login)["customData"].get<std::string>().empty());
    EXPECT_TRUE(manager->GetEventController<DailyRewardController>("weekly_daily_reward"));
    EXPECT_TRUE(manager->GetEventController<SeasonPassController>("season_pass"));
    // The id exists but belongs to an event of another kind: the lookup gives null instead of a
    // controller of the wrong type.
    EXPECT_FALSE(manager->GetEventController<SeasonPassController>("weekly_daily_reward"));
}

TEST_F(EventManagerTest, AConfigWithoutTheShopOfferGainsItOnce) {
    // The file names one list and leaves out all the others. That tells apart the list that is
    // filled in when absent, the shop offers, from those that stay empty, such as the season
    // passes.
    DataFolder::WriteText(EventManager::kConfigFileName,
                          R"({"dailyRewards":[{"eventId":"weekly_daily_reward","scheduleType":1,"totalDays":1,
                              "serializedRewards":[{"type":4,"amount":50}]}]})");
    StartEvents();
    const JsonValue config = ReadJson(EventManager::kConfigFileName);
    ASSERT_EQ(config["dailyShopOffers"].size(), 1u);
    EXPECT_EQ(config["dailyShopOffers"][0]["eventId"], "daily_shop_offer");
    // The file's own events stay as they were; no built-in one is added beside them.
    ASSERT_EQ(config["dailyRewards"].size(), 1u);
    EXPECT_EQ(config["dailyRewards"][0]["serializedRewards"][0]["amount"], 50);
    EXPECT_TRUE(config["seasonPasses"].empty());
}

// The weekly challenges' list is only written, so nothing in it can spoil the file; the daily ad
// gift runs today whatever schedule the file gives it.
TEST_F(EventManagerTest, AFileIsReadForWhatTheGameReadsOfIt) {
    for (const int schedule : {0, 1, 2, 3}) {
        SCOPED_TRACE(schedule);
        // Format reads doubled braces as plain ones and puts the schedule at {0}. The duration and
        // the start day are there to mislead: if either were followed, the gift would not have to
        // start on the day of the test.
        DataFolder::WriteText(EventManager::kConfigFileName, lumi::Format(R"({{
            "weeklyChallenges": [{{"eventId": 5, "targetAmount": "many", "milestones": "none"}}],
            "dailyAdRewards": [{{"eventId": "daily_ad_reward", "scheduleType": {0}, "durationDays": 3,
                                "startDayOfWeek": 2, "energyPerDay": 30, "adZoneId": "zone"}}]}})",
                                                                          schedule));
        LogCapture log;
        StartEvents();
        // The challenge entry has a number for its id and words where a number and a list belong.
        // No error in the log means that none of it was read.
        EXPECT_FALSE(log.Contains(LogLevel::Error, "Error loading event database"));
        const auto gift = manager->GetEventController<DailyAdRewardController>("daily_ad_reward");
        ASSERT_TRUE(gift);
        EXPECT_EQ(gift->State(), EventState::Active);
        EXPECT_TRUE(gift->CanClaim());
        EXPECT_EQ(gift->Definition()->calculatedStartTime, kStart.Date());
        EXPECT_TRUE(ReadJson(EventManager::kConfigFileName)["weeklyChallenges"].empty())
            << "the merge of the shop offer wrote the file anew";
        lumi::Object::Destroy(&manager->GetObject());
        scene.Step(0);
        // Without this the next round would load the progress of this one instead of making a new
        // record. The config needs no removal, as each round writes over it.
        DataFolder::Delete(EventManager::kSaveFileName);
    }
}

TEST_F(EventManagerTest, CorruptFilesAreKeptAsideNotWrittenOver) {
    // The two files are broken in different ways. The first is not JSON at all; the second parses,
    // but holds a number where the event id must be a string. Both must end in a kept copy.
    DataFolder::WriteText(EventManager::kConfigFileName, "{ not json");
    DataFolder::WriteText(EventManager::kSaveFileName, R"({"savedEvents": [{"eventId": 5}]})");
    LogCapture log;
    StartEvents();
    EXPECT_EQ(DataFolder::ReadText(KeptAside("events_config.json.corrupt_")), "{ not json");
    EXPECT_EQ(DataFolder::ReadText(KeptAside("events_save.json.corrupt_")),
              R"({"savedEvents": [{"eventId": 5}]})");
    EXPECT_TRUE(log.Contains(LogLevel::Error, "[EventManager] ❌ Error loading event database: "));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "[EventManager] Error loading player progress: "));
    // The game goes on with the built-in events.
    EXPECT_EQ(ReadJson(EventManager::kConfigFileName)["seasonPasses"].size(), 1u);
    EXPECT_EQ(ReadJson(EventManager::kSaveFileName)["savedEvents"].size(), 6u);
}

TEST_F(EventManagerTest, AManagerMadeOnDemandNeverWritesOverTheSavedProgress) {
    const std::string saved = R"({"savedEvents": [{"eventId": "season_pass", "customData": "{}"}]})";
    DataFolder::WriteText(EventManager::kSaveFileName, saved);
    // Instance() makes a manager here that nobody initializes, so it has not loaded the saved
    // progress. Any save from it would replace the season's record with its own empty state.
    EventManager* lazy = EventManager::Instance();
    ASSERT_NE(lazy, nullptr);
    // The direct save, the pause and the quit are each tried, and the file must come through all
    // three unchanged.
    lazy->SavePlayerProgress();
    scene.SendApplicationPause(true);
    scene.SendApplicationQuit();
    EXPECT_EQ(DataFolder::ReadText(EventManager::kSaveFileName), saved);
}

TEST_F(EventManagerTest, TheLaterOfTwoRecordsWithOneIdWins) {
    DataFolder::WriteText(EventManager::kSaveFileName,
                          R"({"savedEvents": [{"eventId": "season_pass", "firstSeenTimeStamp": 1},
                                              {"eventId": "season_pass", "firstSeenTimeStamp": 2}]})");
    StartEvents();
    ASSERT_NE(manager->FindProgress("season_pass"), nullptr);
    EXPECT_EQ(manager->FindProgress("season_pass")->firstSeenTimeStamp, 2);
}

TEST_F(EventManagerTest, EveryMinuteAndEveryResumeBringTheEventsUpToDateAndSave) {
    StartEvents();
    // 61 seconds are sure to cross a whole minute, wherever within the minute the start lies.
    Run(61);
    // ReadJson returns a temporary that lives to the end of this full expression, so the number
    // has to be copied out here. Keeping the pointer from SavedRecord would leave it pointing into
    // a destroyed document.
    const int64_t stamp =
        (*SavedRecord(ReadJson(EventManager::kSaveFileName), "season_pass"))["lastUpdateTimeStamp"];
    EXPECT_GT(stamp, kStart.ToUnixSeconds());  // the tick at the next whole minute

    // The pause comes before the clock moves, so that the three days count as time away. No frames
    // run in between: the resume alone has to bring the stamp forward by 3 * 24 * 3600 = 259200
    // seconds.
    scene.SendApplicationPause(true);
    lumi::Clock::Advance(3 * 24 * 3600.0);
    LogCapture log;
    scene.SendApplicationPause(false);
    EXPECT_TRUE(log.Contains("[EventManager] Game resumed after "));
    const int64_t resumed =
        (*SavedRecord(ReadJson(EventManager::kSaveFileName), "season_pass"))["lastUpdateTimeStamp"];
    EXPECT_GE(resumed, kStart.ToUnixSeconds() + 3 * 24 * 3600);
}

TEST_F(EventManagerTest, AStateChangeIsAnnouncedOnceByAPassAndForEveryEventAtStart) {
    // The manager is put together by hand here, because StartEvents would return only after the
    // announcements of the start had been made.
    int announced = 0;
    std::map<std::string, int> byEvent;
    time = AddTimeManager();
    time->Initialize();
    manager = scene.CreateObject("EventManager")->AddComponent<EventManager>();
    // The listener is added before Initialize; added after it, the counts would all be 0.
    manager->OnEventStateChanged.Add(this, [&](const std::string& id, EventState) {
        ++announced;
        ++byEvent[id];
    });
    manager->Initialize();
    // The first pass names the events that start; the forced update then names each once more.
    for (const auto& controller : manager->GetActiveEvents()) {
        // The gift runs from its start, so the first pass finds no change of state in it and only
        // the forced update names it, once. The other events change state in the first pass and
        // come to 1 + 1 = 2.
        const bool runsFromItsStart = controller->EventId() == "relationship_gift";
        EXPECT_EQ(byEvent[controller->EventId()], runsFromItsStart ? 1 : 2) << controller->EventId();
    }
    announced = 0;
    // The clock has not moved since the start, so no state can have changed and an ordinary pass
    // has nothing to announce.
    manager->UpdateAllEvents();
    EXPECT_EQ(announced, 0);
}

TEST_F(EventManagerTest, ClaimsOfUnknownEventsGiveNothing) {
    StartEvents();
    LogCapture log;
    EXPECT_EQ(manager->ClaimReward("no_such_event"), nullptr);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "[EventManager] Event not found: no_such_event"));
    EXPECT_FALSE(manager->CanClaimReward("no_such_event"));
    EXPECT_FALSE(manager->IsEventActive("no_such_event"));
    // Each question about an unknown id has its own empty answer: null for a claim, false for the
    // checks and an empty optional for the progress info.
    EXPECT_FALSE(manager->GetEventProgressInfo("no_such_event").has_value());
}

}  // namespace
