/*
 * Ships small dialogue files into a temporary assets folder and checks when DialogueCache reads
 * them, under which keys it keeps the result and what it logs. Several tests replace a file
 * between two lookups: an unchanged result shows that the cache answered, a changed one that the
 * file was read again. Comparing conversation pointers serves the same end, as the loader makes a
 * new object on each call.
 */
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "game/orders/dialogue/DialogueCache.h"
#include "tests/game/orders/dialogue/DialogueFiles.h"

namespace dialogue_test {
namespace {

using lumi::LogCapture;
using lumi::LogLevel;

class DialogueCacheTest : public ::testing::Test {
protected:
    // Declared before the log, so the assets root is switched and the caches are emptied before
    // the log exists.
    DialogueFiles files;
    LogCapture log;
};

TEST_F(DialogueCacheTest, AFileIsLoadedOnceAndFoundByNameAndId) {
    files.Ship("Intro", Conversation("intro", Line("سلام", -1)));
    ConversationPtr conversation = DialogueCache::GetConversation("Intro");
    ASSERT_TRUE(conversation);
    // Text that cannot be parsed now stands in the file, so a second read would give none and log
    // an error.
    files.Ship("Intro", "broken now");
    EXPECT_EQ(DialogueCache::GetConversation("Intro"), conversation);
    EXPECT_EQ(DialogueCache::GetConversationByID("intro"), conversation);
    EXPECT_EQ(log.Count(LogLevel::Error), 0);
}

TEST_F(DialogueCacheTest, AMissingFileIsNotRemembered) {
    EXPECT_FALSE(DialogueCache::GetConversation("Intro"));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Could not find dialogue file: Intro"));
    // Had the miss above been stored, the file shipped now would stay invisible.
    files.Ship("Intro", Conversation("intro", Line("سلام", -1)));
    EXPECT_TRUE(DialogueCache::GetConversation("Intro"));
}

TEST_F(DialogueCacheTest, ABrokenFileGivesNoneAndIsTriedAgain) {
    files.Ship("Intro", R"({"dialogueNodes": [)");
    EXPECT_FALSE(DialogueCache::GetConversation("Intro"));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Error parsing dialogue JSON: "));
    files.Ship("Intro", Conversation("intro", Line("سلام", -1)));
    EXPECT_TRUE(DialogueCache::GetConversation("Intro"));
}

TEST_F(DialogueCacheTest, ALevelFileAskedForAsAFileGivesItsFirstConversation) {
    files.Ship("Room",
               Level(Conversation("sofa", Line("مبل", -1)) + "," + Conversation("lamp", Line("چراغ", -1))));
    ConversationPtr first = DialogueCache::GetConversation("Room");
    ASSERT_TRUE(first);
    EXPECT_EQ(first->conversationID, "sofa");
    EXPECT_EQ(DialogueCache::GetConversationByID("sofa"), first);
}

TEST_F(DialogueCacheTest, AnIdAloneNeverLoads) {
    files.Ship("Room", Level(Conversation("sofa", Line("مبل", -1))));
    // The lookup with an id alone searches what is already cached. The file does hold "sofa", but
    // no call has loaded "Room" yet.
    EXPECT_FALSE(DialogueCache::GetConversationByID("sofa"));
    EXPECT_TRUE(log.Contains(
        LogLevel::Warning,
        "Conversation with ID 'sofa' not found in cache. Make sure to preload the level first."));
}

TEST_F(DialogueCacheTest, ALevelConversationIsKeptUnderItsLevelKeyAndItsId) {
    files.Ship("Room", Level(Conversation("sofa", Line("مبل", -1))));
    ConversationPtr sofa = DialogueCache::GetConversationByID("Room", "sofa");
    ASSERT_TRUE(sofa);
    EXPECT_EQ(DialogueCache::GetConversationByID("Room", "sofa"), sofa);
    EXPECT_EQ(DialogueCache::GetConversationByID("sofa"), sofa);
    // A level that loads but lacks the id gives none, just like an absent file.
    EXPECT_FALSE(DialogueCache::GetConversationByID("Room", "lamp"));
}

TEST_F(DialogueCacheTest, PreloadingALevelKeepsTheLaterOfTwoEqualIds) {
    files.Ship("Room",
               Level(Conversation("sofa", Line("اول", -1)) + "," + Conversation("lamp", Line("چراغ", -1)) +
                     "," + Conversation("sofa", Line("دوم", -1))));
    DialogueCache::PreloadLevel("Room");
    // The count is of records read, not of distinct ids: sofa, lamp and sofa again make 3, though
    // two ids remain.
    EXPECT_TRUE(log.Contains(LogLevel::Info, "Preloaded 3 conversations from level 'Room'"));
    // The later record overwrites the earlier one here, whereas
    // DialogueJSONLoader::LoadConversationByID returns the first match in the file.
    EXPECT_EQ(DialogueCache::GetConversationByID("sofa")->GetNode(0)->dialogueText, "دوم");
    // Both keys must lead to the same object, so the overwrite has to reach the level key as well
    // as the plain id.
    EXPECT_EQ(DialogueCache::GetConversationByID("Room", "sofa"), DialogueCache::GetConversationByID("sofa"));
    EXPECT_TRUE(DialogueCache::GetConversationByID("lamp"));
}

TEST_F(DialogueCacheTest, PreloadingFilesAndClearing) {
    files.Ship("One", Conversation("one", Line("۱", -1)));
    files.Ship("Two", Conversation("two", Line("۲", -1)));
    // "Three" has no file, so the preload also meets a name it cannot load.
    DialogueCache::PreloadConversations({"One", "Two", "Three"});
    EXPECT_TRUE(DialogueCache::GetConversationByID("one"));
    EXPECT_TRUE(DialogueCache::GetConversationByID("two"));

    DialogueCache::ClearCache();
    EXPECT_FALSE(DialogueCache::GetConversationByID("one"));
}

}  // namespace
}  // namespace dialogue_test
