/*
 * Checks that a deck built from item counts is shuffled, drawn from the front, refilled when it
 * runs out, and carried over through saved index lists. The fixture seeds the shared random source
 * and captures the log, so a test can replay a shuffle or read what the deck reported. The deck
 * tests work on the object alone; the store tests add a settings folder and follow an order from
 * draw to save to a second deck. Comparisons use card indices where order matters and sorted names
 * where only the composition does.
 */
#include "game/board/generators/GeneratorDeck.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <string>
#include <vector>

#include "engine/clock/Random.h"
#include "engine/core/Log.h"
#include "engine/data/Json.h"
#include "engine/data/Settings.h"
#include "game/board/generators/DeckSaveData.h"
#include "game/board/generators/GeneratorDeckStore.h"
#include "game/board/items/ItemData.h"
#include "tests/support/TempDataFolder.h"

using lumi::LogCapture;
using lumi::LogLevel;
using lumi::Settings;

namespace {

// Shared by the fixture and the tests that reseed, because replaying a shuffle works only from the
// same starting state.
constexpr uint64_t kSeed = 20250301;

ItemData MakeItem(const char* name) {
    ItemData item;
    item.itemName = name;
    item.itemId = name;
    return item;
}

// A deck of three apples and one bucket, built in that order: indices 0 to 2 are apples, 3 the bucket.
class GeneratorDeckTest : public ::testing::Test {
protected:
    // googletest builds a new fixture for each test, so the random state at the start of a body
    // does not depend on which tests ran before.
    GeneratorDeckTest() { lumi::Random::Seed(kSeed); }

    // A null draw is recorded as "none", so the result has one entry per draw and a missing item
    // shows up in the comparison.
    std::vector<std::string> DrawNames(GeneratorDeck& deck, int draws) {
        std::vector<std::string> names;
        for (int i = 0; i < draws; ++i) {
            const ItemData* item = deck.Draw();
            names.push_back(item ? item->itemName : "none");
        }
        return names;
    }

    // Takes a copy, so the caller keeps its draw order. Sorting lets a test compare the contents
    // of a shuffled deck without knowing the shuffle.
    static std::vector<std::string> Sorted(std::vector<std::string> names) {
        std::sort(names.begin(), names.end());
        return names;
    }

    static std::string SavedText(const GeneratorDeck& deck) {
        return lumi::Json::Dump(DeckSaveData{deck.RemainingIndices()});
    }

    ItemData apple = MakeItem("Apple");
    ItemData bucket = MakeItem("Bucket");
    // The entries point at the two members above, which therefore have to be declared first and
    // outlive the decks made in the test bodies.
    std::vector<DeckEntry> entries{{&apple, 3}, {&bucket, 1}};
    const std::vector<std::string> oneFullDeck{"Apple", "Apple", "Apple", "Bucket"};
    LogCapture log;
};

TEST_F(GeneratorDeckTest, BuildsTheCompositionInTheGameShuffle) {
    GeneratorDeck deck;
    deck.Initialize(entries);
    EXPECT_EQ(deck.TotalCount(), 4);
    EXPECT_EQ(deck.RemainingCount(), 4);
    EXPECT_TRUE(log.Contains(LogLevel::Info, "[GeneratorDeck] Built deck of 4 items"));

    // Replays the shuffle on 0, 1, 2, 3 from the same seed. The two orders match only while
    // building the deck takes no other random number before its shuffle.
    std::vector<int> expected(4);
    std::iota(expected.begin(), expected.end(), 0);
    lumi::Random::Seed(kSeed);
    lumi::Random::Shuffle(expected);
    EXPECT_EQ(deck.RemainingIndices(), expected);
}

TEST_F(GeneratorDeckTest, DrawsFollowTheRemainingOrderFrontFirst) {
    GeneratorDeck deck;
    deck.Initialize(entries);
    // A copy of the starting order, since the deck's own list shrinks with each draw.
    const std::vector<int> order = deck.RemainingIndices();

    for (int draw = 0; draw < 4; ++draw) {
        const ItemData* item = deck.Draw();
        EXPECT_EQ(item, order[draw] < 3 ? &apple : &bucket) << "draw " << draw;
        // After draw n the list has lost its first n + 1 indices: draw 0 leaves three, draw 3
        // leaves an empty range.
        EXPECT_EQ(deck.RemainingIndices(), std::vector<int>(order.begin() + draw + 1, order.end()));
        if (draw == 1) {
            EXPECT_EQ(SavedText(deck),
                      "{\"indices\":[" + std::to_string(order[2]) + "," + std::to_string(order[3]) + "]}");
        }
    }
    EXPECT_EQ(SavedText(deck), R"({"indices":[]})");
    EXPECT_TRUE(log.Contains(LogLevel::Info, "[GeneratorDeck] Drew index " + std::to_string(order[3]) + ": " +
                                                 (order[3] < 3 ? "Apple" : "Bucket") + ", 0 remaining"));
}

TEST_F(GeneratorDeckTest, ExhaustedDeckIsRebuiltAndReshuffledWithTheSameComposition) {
    GeneratorDeck deck;
    deck.Initialize(entries);
    EXPECT_EQ(Sorted(DrawNames(deck, 4)), oneFullDeck);
    // Taking the fourth and last card does not refill the deck. That waits for the fifth draw, so
    // an empty deck is a normal state between draws.
    EXPECT_FALSE(log.Contains("reshuffling"));

    const std::vector<std::string> second = DrawNames(deck, 4);
    EXPECT_TRUE(log.Contains(LogLevel::Info, "[GeneratorDeck] Deck empty \u2014 reshuffling"));
    EXPECT_EQ(Sorted(second), oneFullDeck);
    // Eight draws are exactly two decks of four, so the refilled deck is used up as well while its
    // total stays 4.
    EXPECT_EQ(deck.RemainingCount(), 0);
    EXPECT_EQ(deck.TotalCount(), 4);
}

TEST_F(GeneratorDeckTest, DeckWithoutCardsDrawsNothing) {
    // One deck has no entries, the other only counts of 0 and -2. Neither count adds a card or
    // lowers the total, which stays at 0.
    const std::vector<std::vector<DeckEntry>> empties{{}, {{&apple, 0}, {&bucket, -2}}};
    for (const std::vector<DeckEntry>& none : empties) {
        GeneratorDeck deck;
        deck.Initialize(none);
        EXPECT_EQ(deck.Draw(), nullptr);
        EXPECT_EQ(deck.TotalCount(), 0);
    }
    GeneratorDeck neverBuilt;
    EXPECT_EQ(neverBuilt.Draw(), nullptr);
}

TEST_F(GeneratorDeckTest, CardWithoutItemIsUsedUpAndGivesNone) {
    GeneratorDeck deck;
    // An entry with a null item still occupies a place in the deck and costs a draw. Its position
    // depends on the shuffle, hence the sorted comparison, where "Apple" precedes the lower-case
    // "none".
    deck.Initialize({{nullptr, 1}, {&apple, 1}});
    EXPECT_EQ(Sorted(DrawNames(deck, 2)), (std::vector<std::string>{"Apple", "none"}));
    EXPECT_EQ(deck.RemainingCount(), 0);
}

TEST_F(GeneratorDeckTest, SingleCardComesBackEveryDrawWithoutUsingRandomNumbers) {
    GeneratorDeck deck;
    deck.Initialize({{&bucket, 1}});
    EXPECT_EQ(DrawNames(deck, 3), (std::vector<std::string>(3, "Bucket")));
    // The first draw uses the initial build; the second and third each find the deck empty and
    // rebuild it. That gives 3 builds, 3 draws and 2 reshuffle lines, 8 in all.
    EXPECT_EQ(log.Count(LogLevel::Info), 3 + 3 + 2) << "three builds, three draws, two reshuffles";

    // The number drawn after the deck's work equals the first one from a fresh seed, so the three
    // one-card builds have left the random sequence where it was.
    const int next = lumi::Random::Range(0, 1'000'000);
    lumi::Random::Seed(kSeed);
    EXPECT_EQ(next, lumi::Random::Range(0, 1'000'000));
}

TEST_F(GeneratorDeckTest, RestoreKeepsTheSavedOrderAndDropsIndicesOutsideTheDeck) {
    struct Case {
        std::vector<int> saved;
        std::vector<int> remaining;
    };
    // Valid indices are 0 to 3. The first case loses 7 and -1 and keeps 3 before 0; the second
    // loses 4, the first index past the end.
    const Case cases[] = {
        {{3, 7, -1, 0}, {3, 0}},
        {{1, 1, 4}, {1, 1}},  // duplicates stay
        {{}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.saved));
        GeneratorDeck deck;
        deck.RestoreFromIndices(entries, c.saved);
        EXPECT_EQ(deck.TotalCount(), 4);
        EXPECT_EQ(deck.RemainingIndices(), c.remaining);
        EXPECT_TRUE(log.Contains(LogLevel::Info, "[GeneratorDeck] Restored: " +
                                                     std::to_string(c.remaining.size()) + "/4 remaining"));
    }

    GeneratorDeck deck;
    deck.RestoreFromIndices(entries, {3, 7, -1, 0});
    // Index 3 is the bucket and index 0 an apple, so the restored order is drawn front first, like
    // a shuffled one.
    EXPECT_EQ(DrawNames(deck, 2), (std::vector<std::string>{"Bucket", "Apple"}));
}

TEST_F(GeneratorDeckTest, RestoringAnEmptyOrderRebuildsAtTheNextDraw) {
    GeneratorDeck deck;
    // An empty saved order is accepted as a used-up deck, not treated as a missing one, so the
    // refill happens at the draw: four cards, less the one drawn.
    deck.RestoreFromIndices(entries, {});
    EXPECT_EQ(deck.RemainingCount(), 0);
    ASSERT_NE(deck.Draw(), nullptr);
    EXPECT_TRUE(log.Contains("[GeneratorDeck] Deck empty \u2014 reshuffling"));
    EXPECT_EQ(deck.RemainingCount(), 3);
}

// The saved order of a generator kind, in the settings of a fresh data folder.
class GeneratorDeckStoreTest : public GeneratorDeckTest {
protected:
    lumi::test::TempDataFolder folder;
    const std::string key = GeneratorDeckStore::Key("AppleTree");
};

TEST_F(GeneratorDeckStoreTest, SavedOrderOutlivesTheDeckAndTheSession) {
    EXPECT_EQ(key, "Deck_AppleTree");
    GeneratorDeck first;
    // The result tells whether a saved order was used: false here because nothing is stored yet
    // and a new deck is built.
    EXPECT_FALSE(GeneratorDeckStore::RestoreOrBuild(first, entries, key));
    EXPECT_EQ(first.RemainingCount(), 4);
    EXPECT_FALSE(Settings::Has(key)) << "a new deck is written at its first draw";
    first.Draw();
    first.Draw();
    GeneratorDeckStore::Save(first, key);
    EXPECT_EQ(Settings::GetString(key), SavedText(first));

    Settings::ResetForTests();  // a restart: the store is read back from its file
    GeneratorDeck second;
    EXPECT_TRUE(GeneratorDeckStore::RestoreOrBuild(second, entries, key));
    EXPECT_EQ(second.RemainingIndices(), first.RemainingIndices());
    // Both decks have two cards left. Drawing just those two avoids a reshuffle, which would take
    // from the shared random source and could give the decks different orders.
    EXPECT_EQ(DrawNames(second, 2), DrawNames(first, 2));
}

TEST_F(GeneratorDeckStoreTest, RestoreDropsSavedIndicesTheDeckNoLongerHas) {
    Settings::SetString(key, R"({"indices":[3,7,-1,0]})");
    GeneratorDeck deck;
    EXPECT_TRUE(GeneratorDeckStore::RestoreOrBuild(deck, entries, key));
    EXPECT_EQ(deck.RemainingIndices(), (std::vector<int>{3, 0}));
}

TEST_F(GeneratorDeckStoreTest, UnreadableSavedDeckIsLoggedAndRebuilt) {
    // The texts fail in different ways: cut-off JSON, a list where an object is expected, a string
    // in place of the list, and a list with an element that is not a number.
    for (const char* text : {"{\"indices\":[1,", "[1,2]", R"({"indices":"1,2"})", R"({"indices":[1,"a"]})"}) {
        SCOPED_TRACE(text);
        Settings::SetString(key, text);
        // Emptied for each text, so the warning found below has to come from this one and not from
        // the text before it.
        log.Clear();
        GeneratorDeck deck;
        EXPECT_FALSE(GeneratorDeckStore::RestoreOrBuild(deck, entries, key));
        EXPECT_TRUE(log.Contains(LogLevel::Warning, "[Generator] Saved deck Deck_AppleTree is unreadable"));
        EXPECT_EQ(deck.RemainingCount(), 4);
        EXPECT_EQ(Sorted(DrawNames(deck, 4)), oneFullDeck);
    }
}

}  // namespace
