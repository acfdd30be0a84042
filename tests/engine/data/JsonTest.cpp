/*
 * Checks how records declared with LUMI_JSON_RECORD are written to JSON text and read back. Small
 * records made for the tests cover nesting, lists, enumerations, 64-bit integers and floats.
 * Reading is lenient about missing or unknown members and about numbers out of range, but wrong
 * types, unusable records and text beyond the limits fail the whole read. A failed Parse returns
 * false with a message, and the tests that follow the target record find it as it was before.
 */
#include <gtest/gtest.h>

#include <cfloat>
#include <climits>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "engine/data/Json.h"
#include "engine/data/ReadLimits.h"

namespace lumi {
namespace {

struct Slot {
    int x = 0;
    std::string itemId;
};
// The members listed here are the ones written, in this order and under these names.
LUMI_JSON_RECORD(Slot, x, itemId)

struct Board {
    std::string name = "main";
    int64_t savedAt = 0;
    uint64_t seed = 0;
    float speed = 1.5f;
    Slot first;
    std::vector<Slot> slots;
    bool open = true;
};
LUMI_JSON_RECORD(Board, name, savedAt, seed, speed, first, slots, open)

struct Marker {};
LUMI_JSON_RECORD(Marker)

// A saved effect: its own state record is kept as compact JSON text in serializedData.
struct FrozenState {
    int turnsRemaining = 0;
    int64_t frozenAt = 0;
};
LUMI_JSON_RECORD(FrozenState, turnsRemaining, frozenAt)

// A record that holds its numbers to its own ranges and refuses itself without an id.
struct Gift {
    std::string id;
    int stacks = 0;
    float hours = 8;
    // Called while a record is read, after each number has been fitted to its type, so it starts
    // from valid values. Both ends of a range are allowed.
    void HoldWithinRanges() {
        ReadLimits::Hold(stacks, 0, 3);
        ReadLimits::Hold(hours, 1.f, 24.f);
    }
    // An empty answer means the record can be used; other text fails the read and ends up in the
    // error.
    std::string UnusableBecause() const { return id.empty() ? "a gift without an id" : ""; }
};
LUMI_JSON_RECORD(Gift, id, stacks, hours)

enum class Kind { First = 0, Second = 1 };
struct Gifts {
    Kind kind = Kind::First;
    std::vector<Gift> gifts;
};
LUMI_JSON_RECORD(Gifts, kind, gifts)

struct SavedEffect {
    std::string effectType;
    std::string serializedData;
};
LUMI_JSON_RECORD(SavedEffect, effectType, serializedData)

TEST(JsonTest, RecordsWriteMembersInDeclarationOrder) {
    Board board;
    board.first = {1, "a"};
    board.slots = {{2, "b"}, {3, ""}};
    EXPECT_EQ(Json::Dump(board),
              R"({"name":"main","savedAt":0,"seed":0,"speed":1.5,"first":{"x":1,"itemId":"a"},)"
              R"("slots":[{"x":2,"itemId":"b"},{"x":3,"itemId":""}],"open":true})");
    // Pretty style indents by four spaces and ends without a line break.
    EXPECT_EQ(Json::Dump(Slot{4, "c"}, JsonStyle::Pretty), "{\n    \"x\": 4,\n    \"itemId\": \"c\"\n}");
    EXPECT_EQ(Json::Dump(Marker{}), "{}");
}

TEST(JsonTest, MissingMembersKeepDefaultsAndUnknownOnesAreIgnored) {
    Board board;
    std::string error;
    // A null counts as a missing member, so "name" keeps its default. Defaults apply inside nested
    // records too: "first" gets x from the text and keeps its empty itemId.
    ASSERT_TRUE(Json::Parse(R"({"extra": {"deep": [1]}, "open": false, "first": {"x": 9}, "name": null})",
                            board, error))
        << error;
    EXPECT_FALSE(board.open);
    EXPECT_EQ(board.first.x, 9);
    EXPECT_EQ(board.first.itemId, "");
    EXPECT_EQ(board.name, "main");
    EXPECT_EQ(board.speed, 1.5f);
    EXPECT_TRUE(board.slots.empty());
}

TEST(JsonTest, RoundTripKeepsSixtyFourBitIntegersAndFloatsExact) {
    Board board;
    board.savedAt = std::numeric_limits<int64_t>::min();  // local-time dates are negative
    board.seed = 9007199254740993ull;                     // not representable as a double
    board.speed = 0.1f;
    board.slots = {{-7, "سیب"}};
    std::string text = Json::Dump(board, JsonStyle::Pretty);
    EXPECT_NE(text.find("9007199254740993"), std::string::npos);
    // Floats are written in short form; widened to a double first, 0.1f would come out as
    // 0.10000000149011612.
    EXPECT_NE(text.find("\"speed\": 0.1,"), std::string::npos);

    Board read;
    std::string error;
    ASSERT_TRUE(Json::Parse(text, read, error)) << error;
    EXPECT_EQ(read.savedAt, board.savedAt);
    EXPECT_EQ(read.seed, board.seed);
    EXPECT_EQ(read.speed, board.speed);
    EXPECT_EQ(read.slots[0].itemId, "سیب");
    EXPECT_EQ(Json::Dump(read), Json::Dump(board));
}

TEST(JsonTest, FloatNumbersReadBackAsTheSameFloat) {
    // The list includes the largest float, the smallest normal one and the smallest subnormal,
    // where a decimal form with too few digits would read back as a neighbour.
    for (float value :
         {0.1f, 0.3f, 1.0f / 3.0f, 16777217.0f, 3.4028235e38f, 1.17549435e-38f, 1e-45f, -2.5f}) {
        SCOPED_TRACE(value);
        EXPECT_EQ(static_cast<float>(Json::FloatNumber(value)), value);
    }
    // The result is the double nearest to the float's short decimal form, not the widened float,
    // which would be 0.30000001192092896.
    EXPECT_EQ(Json::FloatNumber(0.3f), 0.3);
}

TEST(JsonTest, ErrorsAreReportedWithTheMessageAndLeaveTheRecordAlone) {
    struct Case {
        const char* text;
        const char* fragment;
    };
    // Cut-off text, a wrong type in a nested member, a wrong type at the top and a bad element in
    // a list. For members the message names the way down, as in "first" and then "x".
    const Case cases[] = {
        {R"({"name": "cut)", "parse error"},
        {R"({"first": {"x": "nine"}})", "member \"first\": member \"x\": [json.exception.type_error.302]"},
        {R"([1, 2])", "Board expects a JSON object, not array"},
        {R"({"slots": [{"x": 1}, 5]})", "Slot expects a JSON object, not number"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        Board board;
        board.name = "kept";
        std::string error;
        EXPECT_FALSE(Json::Parse(c.text, board, error));
        EXPECT_NE(error.find(c.fragment), std::string::npos) << error;
        EXPECT_EQ(board.name, "kept");
    }
}

std::string Repeat(const std::string& text, int times) {
    std::string out;
    for (int i = 0; i < times; ++i)
        out += text;
    return out;
}

struct Numbers {
    int count = 0;
    int64_t time = 0;
    float speed = 0;
};
LUMI_JSON_RECORD(Numbers, count, time, speed)

// A number beyond its member's type reads as the type's nearest value, never wrapped or undefined.
TEST(JsonTest, NumbersBeyondTheirTypeReadAsItsNearestValue) {
    struct Case {
        const char* text;
        int count;
        int64_t time;
        float speed;
    };
    // 4294967301 is 2^32 + 5 and would wrap to 5 in an int; 18446744073709551615 would wrap to -1
    // in an int64_t. 9.3e18 lies just above the int64_t maximum of about 9.22e18. In the last case
    // -7.9 loses its fraction and gives -7, and 1e-300 is too small for a float and gives 0.
    const Case cases[] = {
        {R"({"count": 4294967301, "time": 18446744073709551615, "speed": 1e300})", INT_MAX, INT64_MAX, FLT_MAX},
        {R"({"count": -1e300, "time": -1e300, "speed": -1e300})", INT_MIN, INT64_MIN, -FLT_MAX},
        {R"({"count": 1e19, "time": 9.3e18, "speed": 2.5})", INT_MAX, INT64_MAX, 2.5f},
        {R"({"count": -7.9, "time": -9223372036854775808, "speed": 1e-300})", -7, INT64_MIN, 0.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        Numbers numbers;
        std::string error;
        ASSERT_TRUE(Json::Parse(c.text, numbers, error)) << error;
        EXPECT_EQ(numbers.count, c.count);
        EXPECT_EQ(numbers.time, c.time);
        EXPECT_EQ(numbers.speed, c.speed);
    }
}

// A record's own ranges apply wherever it is read, nested in a list too, after its type's; one
// that cannot be used fails the read of everything around it, as unreadable text does.
TEST(JsonTest, RecordsHoldTheirNumbersToTheirRangesAndRefuseWhatCannotBeUsed) {
    struct Case {
        const char* gift;
        int stacks;
        float hours;
    };
    // Stacks of 1e300 become INT_MAX first and then 3, while 2.9 loses its fraction and stays in
    // range at 2. The last gift has no numbers, so the defaults 0 and 8 remain.
    const Case cases[] = {
        {R"({"id": "a", "stacks": -7, "hours": 0})", 0, 1.f},
        {R"({"id": "a", "stacks": 2147483647, "hours": 1e300})", 3, 24.f},
        {R"({"id": "a", "stacks": 1e300, "hours": -1e300})", 3, 1.f},
        {R"({"id": "a", "stacks": 2.9, "hours": 2.5})", 2, 2.5f},
        {R"({"id": "a"})", 0, 8.f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.gift);
        Gifts read;
        std::string error;
        // Puts the gift inside a list, so the ranges are proved to apply to nested records as
        // well.
        ASSERT_TRUE(Json::Parse(std::string(R"({"kind": 1, "gifts": [)") + c.gift + "]}", read, error)) << error;
        // Stops the test here if the list is empty, because the lines below index its first
        // element.
        ASSERT_EQ(read.gifts.size(), 1u);
        EXPECT_EQ(read.gifts[0].stacks, c.stacks);
        EXPECT_EQ(read.gifts[0].hours, c.hours);
        EXPECT_EQ(read.kind, Kind::Second);
    }
    Gifts kept;
    kept.gifts = {Gift{"kept", 1, 8}};
    std::string error;
    // The first gift is usable and the second has no id. That one fails the whole read, and gift
    // "b" must not reach the target either.
    EXPECT_FALSE(Json::Parse(R"({"gifts": [{"id": "b"}, {"stacks": 1}]})", kept, error));
    EXPECT_NE(error.find("a gift without an id"), std::string::npos) << error;
    ASSERT_EQ(kept.gifts.size(), 1u);
    EXPECT_EQ(kept.gifts[0].id, "kept");
}

// Enumerations are written as numbers; one beyond the underlying type reads as its nearest
// value instead of overflowing the conversion.
TEST(JsonTest, EnumerationNumbersBeyondTheirTypeReadAsItsNearestValue) {
    // One number is read as floating point and the other as an unsigned integer, so both
    // conversions are covered.
    for (const char* text : {R"({"kind": 1e300})", R"({"kind": 18446744073709551615})"}) {
        Gifts read;
        std::string error;
        ASSERT_TRUE(Json::Parse(text, read, error)) << error;
        // INT_MAX names no enumerator, but an enum class without a stated type rests on int and
        // can hold it. Code that switches on such a value must expect it.
        EXPECT_EQ(static_cast<int>(read.kind), INT_MAX) << text;
    }
}

// A file is read whole and its JSON written back and walked recursively, so text beyond the
// limits must be refused before it is built: 100 000 levels of nesting crashed the writer.
TEST(JsonTest, TextDeeperOrLargerThanTheLimitsIsRefused) {
    // A depth of 3 gives "[[[]]]".
    const auto nested = [](int depth) { return std::string(depth, '[') + std::string(depth, ']'); };
    JsonValue value;
    std::string error;
    EXPECT_TRUE(Json::Parse(nested(ReadLimits::kMaxJsonDepth), value, error)) << error;
    EXPECT_EQ(Json::Dump(value), nested(ReadLimits::kMaxJsonDepth));
    // One level too many, far too many, and objects that are never closed. The last must also be
    // refused for its depth and not as a parse error, so the depth is judged before the text is
    // parsed.
    for (const std::string& deep : {nested(ReadLimits::kMaxJsonDepth + 1), nested(100000),
                                    Repeat("{\"a\": ", 100000)}) {
        // Cleared so that the message checked below comes from this text.
        error.clear();
        EXPECT_FALSE(Json::Parse(deep, value, error));
        EXPECT_NE(error.find("deeper than 64 levels"), std::string::npos) << error;
    }
    // Brackets inside strings, escaped quotes included, do not nest.
    const std::string quoted = "[\"" + std::string(200, '[') + "\\\"" + std::string(200, '{') + "\"]";
    EXPECT_TRUE(Json::Parse(quoted, value, error)) << error;
    // The two quotes bring the text to two bytes over the limit, and nothing in it nests, so the
    // size alone refuses it.
    const std::string huge = "\"" + std::string(ReadLimits::kMaxBytes, 'a') + "\"";
    EXPECT_FALSE(Json::Parse(huge, value, error));
    EXPECT_NE(error.find("larger than the 16 MiB"), std::string::npos) << error;
}

TEST(JsonTest, RecordKeptAsCompactTextInsideAnotherRoundTrips) {
    // The inner record is dumped first and then stored as an ordinary string.
    SavedEffect saved{"FrozenEffect", Json::Dump(FrozenState{2, 1700000000123})};
    EXPECT_EQ(saved.serializedData, R"({"turnsRemaining":2,"frozenAt":1700000000123})");
    std::string file = Json::Dump(saved, JsonStyle::Pretty);
    // The outer style does not reach the inner text: it stays compact, and its quotes are escaped.
    EXPECT_NE(file.find(R"("serializedData": "{\"turnsRemaining\":2,\"frozenAt\":1700000000123}")"),
              std::string::npos)
        << file;

    SavedEffect loaded;
    FrozenState state;
    std::string error;
    ASSERT_TRUE(Json::Parse(file, loaded, error)) << error;
    // Takes a second Parse; the first one just undid the escapes and left the inner record as
    // text.
    ASSERT_TRUE(Json::Parse(loaded.serializedData, state, error)) << error;
    EXPECT_EQ(state.turnsRemaining, 2);
    EXPECT_EQ(state.frozenAt, 1700000000123);
}

}  // namespace
}  // namespace lumi
