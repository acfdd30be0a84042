/*
 * Checks the save records as text, without a running game: helpers build sample records, dump them
 * to JSON, parse them back and compare. Effect states are nested twice, since each one is dumped
 * into a string member of its effect record, so a full check needs both a parse of the file and a
 * ReadState on the effect. The tests cover the round trip, the order of members, defaults for
 * missing ones, unreadable state text, number precision and the stamp on a new record. Time zone
 * and clock are process-wide settings, so the tests that depend on them set them before building
 * any record.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>

#include "engine/clock/Clock.h"
#include "engine/core/Log.h"
#include "engine/data/Json.h"
#include "game/board/grid/BoardSaveSection.h"
#include "game/board/progress/PlayerProgressSaveSection.h"
#include "game/storage/inventory/InventorySaveSection.h"
#include "game/storage/prizes/PrizeQueueSaveSection.h"
#include "game/storage/save/EffectStateData.h"
#include "game/storage/save/GameSaveData.h"
#include "tests/engine/clock/TimeZoneGuard.h"

using lumi::Json;
using lumi::JsonStyle;

namespace {

// Builds an active effect record and lets StoreState put the state's JSON into serializedData,
// which starts empty. A FrozenEffectData of 1 turn ends up there as {"turnsRemaining":1}.
template <class State>
EffectSaveData Saved(const char* type, const char* name, const State& state) {
    EffectSaveData effect{type, name, true, ""};
    effect.StoreState(state);
    return effect;
}

// Reads into a default-built State, so a field that the text fails to carry shows up as a
// difference unless the expected value equals the default. State therefore needs a default
// constructor and operator==. The trace names the effect type, because one test calls this for
// many kinds.
template <class State>
void ExpectStateReadsBack(const EffectSaveData& effect, const State& expected) {
    SCOPED_TRACE(effect.effectType);
    State read;
    // A failed ASSERT leaves this helper alone; the calling test goes on to its next effect.
    ASSERT_TRUE(effect.ReadState(read));
    EXPECT_TRUE(read == expected) << effect.serializedData;
}

// Every kind of effect state the save file carries, on one item.
struct EffectStates {
    TreasureChestEffectData chest{3, true, 5, true};
    GeneratorLimitedUseEffectData limited{2, 5};
    GeneratorCooldownEffectData cooldown{49, true, 1'740'825'250, "generator_3_4", 1'740'825'309};
    // 45.5 has an exact binary form, while the bubble's 0.1 below has none, so the two floats test
    // different things on the way through text.
    TransmuterCooldownEffectData transmuter{45.5f,        true, false, "wood_2", "plank_1", "transmuter_1_1",
                                            1'740'825'309};
    FrozenEffectData frozen{1};
    // False is the opposite of this record's default, so a lost member would be noticed.
    DustEffectData dust{false};
    BubbleEffectData bubble{true, 1'740'825'000, "flower_3", 0.1f};
    HomeEffectData home{1'740'800'000};
    MarketEffectData market{true, "apple_2", 14, 1'740'824'000};

    // The order here is a contract with ExpectReadBackFrom, which picks the state type by index. A
    // new kind must be added at the same place in both, and the expected size raised. The last two
    // effects have no state, so their text stays empty.
    std::vector<EffectSaveData> Records() const {
        return {
            Saved("TreasureChestStateEffect", "Treasure Chest State", chest),
            Saved("GeneratorLimitedUseEffect", "GeneratorLimitedUse", limited),
            Saved("GeneratorCooldownEffect", "Generator Cooldown", cooldown),
            Saved("TransmuterCooldownEffect", "TransmuterCooldown", transmuter),
            Saved("FrozenEffect", "Frozen", frozen),
            Saved("DustEffect", "Dust", dust),
            Saved("BubbleEffect", "Bubble", bubble),
            Saved("HomeEffect", "HomeEffect", home),
            Saved("MarketEffect", "MarketEffect", market),
            {"DustCoverEffect", "DustCover", false, ""},
            {"GarbageEffect", "GarbageEffect", true, ""},
        };
    }

    void ExpectReadBackFrom(const std::vector<EffectSaveData>& records) const {
        // Nine effects with state and two without. The size is asserted first because the indexing
        // below would run past the end of a shorter list.
        ASSERT_EQ(records.size(), 11u);
        ExpectStateReadsBack(records[0], chest);
        ExpectStateReadsBack(records[1], limited);
        ExpectStateReadsBack(records[2], cooldown);
        ExpectStateReadsBack(records[3], transmuter);
        ExpectStateReadsBack(records[4], frozen);
        ExpectStateReadsBack(records[5], dust);
        ExpectStateReadsBack(records[6], bubble);
        ExpectStateReadsBack(records[7], home);
        ExpectStateReadsBack(records[8], market);
        // Effects without state must come back with empty text, not with "{}" or null.
        EXPECT_EQ(records[9].serializedData, "");
        EXPECT_EQ(records[10].serializedData, "");
    }
};

// Builds a game with all four sections filled. The first slot carries every effect from Records,
// and the inventory's first item carries a frozen effect, so effect lists are tested under both
// parents.
GameSaveData FullGame(const EffectStates& states) {
    BoardSaveData board;
    board.width = 2;
    board.height = 2;
    // Cells run column by column, y fastest: (0,0), (0,1), (1,0), (1,1). The second has an empty
    // item id and so counts as a cell without an item.
    board.slots = {
        BoardSlotSaveData(0, 0, "magic_box", states.Records()),
        BoardSlotSaveData(0, 1, ""),
        BoardSlotSaveData(1, 0, "wood_1"),
        BoardSlotSaveData(1, 1, "flower_3", {Saved("BubbleEffect", "Bubble", states.bubble)}),
    };
    board.itemCount = 3;
    InventorySaveData inventory;
    inventory.capacity = 12;
    inventory.itemInstances = {
        {"ice_cube",
         "0f8fad5b-d9cb-469f-a165-70867728950e",
         {Saved("FrozenEffect", "Frozen", states.frozen)}},
        {"wood_1", "7c9e6679-7425-40de-944b-e07fc1f90ae7", {}},
    };
    GameSaveData game;
    game.Set<BoardSaveSection>(board);
    game.Set<InventorySaveSection>(inventory);
    game.Set<PrizeQueueSaveSection>({{{"coin_2", 3, "Level 4 Reward"}, {"gift_1", 1, "Welcome Gift"}}});
    // Positional values in the order coins, gems, xp, level, energy, maxEnergy, lastSaveTime,
    // lastEnergyUpdateTime.
    game.Set<PlayerProgressSaveSection>({1200, 45, 930, 4, 87, 100, 1'740'825'309, 1'740'825'200});
    // The binary form of a local time holds UTC ticks, so this value depends on the zone in force.
    // In Tehran, 14:05:09 is 10:35:09 UTC, the same moment as lastSaveTime above.
    game.saveTimestamp = lumi::LocalDateTime(2025, 3, 1, 14, 5, 9, 0, lumi::DateTimeKind::Local).ToBinary();
    return game;
}

TEST(SaveRecordsTest, FullGameRoundTripsThroughPrettyText) {
    // Must come before FullGame, which converts a local time to UTC.
    lumi::TimeZoneGuard zone("Asia/Tehran");
    const EffectStates states;
    const GameSaveData game = FullGame(states);
    const std::string text = Json::Dump(game, JsonStyle::Pretty);

    GameSaveData read;
    std::string error;
    ASSERT_TRUE(Json::Parse(text, read, error)) << error;
    EXPECT_TRUE(read == game);
    // Dumping the parsed game again also catches a difference that operator== might not look at,
    // such as the order of members.
    EXPECT_EQ(Json::Dump(read, JsonStyle::Pretty), text);
    states.ExpectReadBackFrom(read.Get<BoardSaveSection>().slots[0].effects);
    ExpectStateReadsBack(read.Get<InventorySaveSection>().itemInstances[0].effects[0], states.frozen);

    // The state record is an ordinary string member in the file, its quotes escaped.
    EXPECT_NE(text.find(R"("serializedData": "{\"turnsRemaining\":1}")"), std::string::npos) << text;
    // Pins the pretty layout: four spaces per level, with boardData as a member of the root and
    // slots as its first member.
    EXPECT_NE(text.find("\n    \"boardData\": {\n        \"slots\": [\n"), std::string::npos) << text;
}

// The records are filled by position, so neighbouring fields of one type get different values
// where possible; a swapped pair then changes the text. The progress record, numbered 1 to 8,
// shows this best.
TEST(SaveRecordsTest, RecordsWriteTheirFieldsInFileOrder) {
    struct Case {
        const char* record;
        std::string written;
        const char* expected;
    };
    // Some rows pin more than order: a whole float is written as 120.0, a record without fields as
    // {}, and hasItem follows from the item id given to the slot's constructor.
    const Case cases[] = {
        {"EffectSaveData", Json::Dump(EffectSaveData{"BubbleEffect", "Bubble", false, "{}"}),
         R"({"effectType":"BubbleEffect","effectName":"Bubble","isActive":false,"serializedData":"{}"})"},
        {"TreasureChestEffectData", Json::Dump(TreasureChestEffectData{3, true, 5, false}),
         R"({"generationsRemaining":3,"isOpened":true,"maxGenerations":5,"canMergeWhenOpened":false})"},
        {"GeneratorLimitedUseEffectData", Json::Dump(GeneratorLimitedUseEffectData{2, 5}),
         R"({"generationsRemaining":2,"maxGenerations":5})"},
        {"GeneratorCooldownEffectData", Json::Dump(GeneratorCooldownEffectData{7, true, 100, "g_1_2", 200}),
         R"({"generationsCount":7,"isOnCooldown":true,"cooldownStartTimestamp":100,"generatorId":"g_1_2",)"
         R"("saveTimestamp":200})"},
        {"TransmuterCooldownEffectData",
         Json::Dump(TransmuterCooldownEffectData{120, true, false, "in", "out", "t_0_0", 300}),
         R"({"cooldownDuration":120.0,"isTransmuting":true,"hasOutputReady":false,"inputItemId":"in",)"
         R"("outputItemId":"out","transmuterId":"t_0_0","saveTimestamp":300})"},
        {"FrozenEffectData", Json::Dump(FrozenEffectData{2}), R"({"turnsRemaining":2})"},
        {"DustEffectData", Json::Dump(DustEffectData{}), R"({"requiresMerge":true})"},
        {"DustCoverEffectData", Json::Dump(DustCoverEffectData{}), "{}"},
        {"BubbleEffectData", Json::Dump(BubbleEffectData{true, 400, "rose_1", 12.5f}),
         R"({"isBubbled":true,"bubbleStartTimestamp":400,"bubbledItemId":"rose_1","remainingTime":12.5})"},
        {"HomeEffectData", Json::Dump(HomeEffectData{500}), R"({"lastInteractionTimestamp":500})"},
        {"MarketEffectData", Json::Dump(MarketEffectData{true, "pear_2", 9, 600}),
         R"({"hasItemForSale":true,"itemIdForSale":"pear_2","sellPrice":9,"saleStartTimestamp":600})"},
        {"BoardSlotSaveData with an item", Json::Dump(BoardSlotSaveData(2, 5, "wood_1")),
         R"({"x":2,"y":5,"itemId":"wood_1","hasItem":true,"effects":[]})"},
        {"BoardSlotSaveData empty", Json::Dump(BoardSlotSaveData(0, 1, "")),
         R"({"x":0,"y":1,"itemId":"","hasItem":false,"effects":[]})"},
        {"InventoryItemInstanceSaveData", Json::Dump(InventoryItemInstanceSaveData("wood_1", "guid", {})),
         R"({"itemId":"wood_1","instanceId":"guid","effects":[]})"},
        {"PrizeItemSaveData", Json::Dump(PrizeItemSaveData{"coin_2", 3, "Welcome Gift"}),
         R"({"itemId":"coin_2","quantity":3,"sourceDescription":"Welcome Gift"})"},
        {"PlayerProgressSaveData", Json::Dump(PlayerProgressSaveData{1, 2, 3, 4, 5, 6, 7, 8}),
         R"({"coins":1,"gems":2,"xp":3,"level":4,"energy":5,"maxEnergy":6,"lastSaveTime":7,)"
         R"("lastEnergyUpdateTime":8})"},
    };
    // EXPECT rather than ASSERT, so one run reports every record that differs.
    for (const Case& c : cases)
        EXPECT_EQ(c.written, c.expected) << c.record;
}

TEST(SaveRecordsTest, MissingMembersKeepDefaultsAndUnknownOnesAreIgnored) {
    GameSaveData read;
    std::string error;
    // The text mixes unknown members (futureRoot, tint), a null where a list belongs, sections
    // with members left out and no prize section at all. None of these may fail the parse.
    ASSERT_TRUE(Json::Parse(R"({
        "futureRoot": {"deep": [1, 2]},
        "boardData": {"width": 7, "slots": [{"x": 3, "itemId": "wood_1", "effects": null, "tint": "red"}]},
        "playerProgressData": {"coins": 12, "lastSaveTime": 99},
        "inventoryData": {"itemInstances": [{"itemId": "ice_cube", "effects": [{"effectType": "FrozenEffect"}]}]}
    })",
                            read, error))
        << error;

    const BoardSaveData board = read.Get<BoardSaveSection>();
    EXPECT_EQ(board.width, 7);
    EXPECT_EQ(board.height, 0);
    ASSERT_EQ(board.slots.size(), 1u);
    const BoardSlotSaveData& slot = board.slots[0];
    EXPECT_EQ(slot.x, 3);
    EXPECT_EQ(slot.y, 0);
    // The slot names wood_1 but has no hasItem member, so reading must leave the default false,
    // although the constructor would have derived true from the same id.
    EXPECT_FALSE(slot.hasItem) << "the flag is the file's, not recomputed";
    EXPECT_TRUE(slot.effects.empty());

    const InventorySaveData inventory = read.Get<InventorySaveSection>();
    EXPECT_EQ(inventory.capacity, 10);
    const EffectSaveData& frozen = inventory.itemInstances.at(0).effects.at(0);
    EXPECT_EQ(frozen.effectType, "FrozenEffect");
    EXPECT_TRUE(frozen.isActive);
    EXPECT_EQ(frozen.serializedData, "");
    // The whole section is absent from the text and still reads as an empty one.
    EXPECT_TRUE(read.Get<PrizeQueueSaveSection>().prizes.empty());

    // Starts from a default record and sets just the two members in the text, so the comparison
    // covers the defaults of all the others.
    PlayerProgressSaveData expectedProgress;
    expectedProgress.coins = 12;
    expectedProgress.lastSaveTime = 99;
    EXPECT_TRUE(read.Get<PlayerProgressSaveSection>() == expectedProgress) << Json::Dump(read);
    EXPECT_EQ(expectedProgress.level, 1) << "a missing balance is a new player's";
    EXPECT_EQ(read.saveVersion, "1.0");
    EXPECT_EQ(read.saveTimestamp, 0);

    // The same rules for the nested state text: wobble is ignored, and the three absent members
    // take their defaults.
    EffectSaveData bubble{"BubbleEffect", "Bubble", true, R"({"bubbledItemId":"rose_1","wobble":3})"};
    BubbleEffectData state;
    ASSERT_TRUE(bubble.ReadState(state));
    EXPECT_TRUE(state == (BubbleEffectData{false, 0, "rose_1", 0}));
    DustEffectData dust;
    // Set against the default before reading, to show that ReadState replaces the whole record
    // instead of merging into the old values.
    dust.requiresMerge = false;
    ASSERT_TRUE((EffectSaveData{"DustEffect", "Dust", true, "{}"}.ReadState(dust)));
    EXPECT_TRUE(dust.requiresMerge) << "a member missing from the state text takes the record's default";
}

TEST(SaveRecordsTest, UnreadableStateTextIsLoggedAndLeavesTheRecordAlone) {
    // Four ways to fail: no text, text cut off inside a value, valid JSON that is not an object,
    // and a member of the wrong type.
    for (const char* text : {"", "{\"isBubbled\":tru", "[1]", R"({"isBubbled":"yes"})"}) {
        SCOPED_TRACE(text);
        // A fresh capture per text, so a warning from an earlier round cannot satisfy the check.
        lumi::LogCapture log;
        const EffectSaveData effect{"BubbleEffect", "Bubble", true, text};
        // No field holds its default, so a partial read or a reset would be visible after the
        // failure.
        BubbleEffectData state{true, 5, "kept", 1};
        EXPECT_FALSE(effect.ReadState(state));
        EXPECT_TRUE(state == (BubbleEffectData{true, 5, "kept", 1}));
        EXPECT_TRUE(
            log.Contains(lumi::LogLevel::Warning, "Unreadable state of effect BubbleEffect - Bubble: "));
    }
}

TEST(SaveRecordsTest, SixtyFourBitValuesAndFloatsStayExact) {
    PlayerProgressSaveData progress;
    progress.lastSaveTime = std::numeric_limits<int64_t>::max();
    progress.lastEnergyUpdateTime = std::numeric_limits<int64_t>::min();
    GameSaveData game;
    // Sets bit 63 as a local time does, which makes the signed value negative:
    // -9223372036854775808 + 638765000001234567 = -8584607036853541241, the number expected in the
    // text below.
    game.saveTimestamp = static_cast<int64_t>(0x8000000000000000ull | 638'765'000'001'234'567ull);
    GeneratorCooldownEffectData cooldown;
    // This is 2^53 + 1; passing through a double would turn it into 9007199254740992.
    cooldown.cooldownStartTimestamp = 9'007'199'254'740'993;  // not representable as a double
    BubbleEffectData bubble;
    bubble.remainingTime = 0.1f;
    BoardSaveData board;
    board.slots = {BoardSlotSaveData(
        0, 0, "gen",
        {Saved("GeneratorCooldownEffect", "c", cooldown), Saved("BubbleEffect", "Bubble", bubble)})};
    game.Set<BoardSaveSection>(board);
    game.Set<PlayerProgressSaveSection>(progress);

    const std::string text = Json::Dump(game, JsonStyle::Pretty);
    EXPECT_NE(text.find("\"lastSaveTime\": 9223372036854775807"), std::string::npos);
    EXPECT_NE(text.find("\"lastEnergyUpdateTime\": -9223372036854775808"), std::string::npos);
    EXPECT_NE(text.find("\"saveTimestamp\": -8584607036853541241"), std::string::npos);
    EXPECT_NE(text.find(R"(\"cooldownStartTimestamp\":9007199254740993)"), std::string::npos);
    // The float is written in its short form, not widened to a double's 0.10000000149011612.
    EXPECT_NE(text.find(R"(\"remainingTime\":0.1})"), std::string::npos);

    GameSaveData read;
    std::string error;
    ASSERT_TRUE(Json::Parse(text, read, error)) << error;
    // Holds despite the limit on times, because this compares the state as text and the limit is
    // applied by ReadState.
    EXPECT_TRUE(read == game);
    const BoardSaveData readBoard = read.Get<BoardSaveSection>();
    // The text keeps every bit; an effect's state reads its times within the window of saved times.
    GeneratorCooldownEffectData within = cooldown;
    // The stored start lies beyond the latest accepted time, so ReadState brings it down to
    // kLatestTime and leaves the other fields alone.
    within.cooldownStartTimestamp = GameSaveData::kLatestTime;
    ExpectStateReadsBack(readBoard.slots[0].effects[0], within);
    ExpectStateReadsBack(readBoard.slots[0].effects[1], bubble);
}

TEST(SaveRecordsTest, NewRecordIsStampedWithTheLocalClockInTheSixtyFourBitForm) {
    lumi::TimeZoneGuard zone("Asia/Tehran");
    const int64_t unixSeconds = 1'740'825'309;  // 2025-03-01 10:35:09 UTC, 14:05:09 in Tehran
    lumi::Clock::SetFixedUtc(unixSeconds);
    const GameSaveData game = GameSaveData::Create();
    // The clock is shared by the process; it goes back to system time before any check runs.
    lumi::Clock::UseSystem();

    const uint64_t bits = static_cast<uint64_t>(game.saveTimestamp);
    EXPECT_LT(game.saveTimestamp, 0);
    EXPECT_EQ(bits >> 62, 0b10u) << "bit 63 marks a local time, bit 62 is clear";
    // The mask drops the two kind bits. A tick is 100 ns, hence 10,000,000 per second, counted
    // from an epoch earlier than the Unix one, whose offset is added.
    EXPECT_EQ(bits & ((1ull << 62) - 1),
              static_cast<uint64_t>(lumi::LocalDateTime::UnixEpochTicks + unixSeconds * 10'000'000))
        << "the low bits hold UTC ticks";
    EXPECT_EQ(game.saveVersion, "1.0");

    const lumi::LocalDateTime saved = game.SaveTime();
    // Reading the stamp back applies the zone again: 10:35:09 UTC plus 3:30 gives 14:05:09.
    EXPECT_EQ(saved, lumi::LocalDateTime(2025, 3, 1, 14, 5, 9));
    EXPECT_EQ(saved.Kind(), lumi::DateTimeKind::Local);
}

}  // namespace
