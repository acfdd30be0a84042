/*
 * Checks how DialogueJSONLoader turns JSON into conversations, either from text passed in or from
 * files shipped into a temporary assets folder. Parameterised suites cover the accepted file
 * shapes, avatar paths and broken input; the remaining tests cover defaults, rewards, lookup by id
 * and the keeping of level data. Failures are expected to give none or an empty list together with
 * a log entry, so most tests look at both the result and the log.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Log.h"
#include "game/orders/dialogue/DialogueJSONLoader.h"
#include "tests/game/orders/dialogue/DialogueFiles.h"

namespace dialogue_test {
namespace {

using lumi::LogCapture;
using lumi::LogLevel;

class DialogueJSONLoaderTest : public ::testing::Test {
protected:
    DialogueFiles files;
    LogCapture log;
};

// The JSON is an owned string because the helpers build it at run time. `name` becomes part of the
// test name, so it must be unique in its suite and use only letters, digits and underscores.
struct ShapeCase {
    const char* name;
    std::string json;
    const char* expectedId;
};

class FileShapeTest : public DialogueJSONLoaderTest, public ::testing::WithParamInterface<ShapeCase> {};

TEST_P(FileShapeTest, EitherShapeGivesItsConversation) {
    files.Ship("File", GetParam().json);
    ConversationPtr conversation = DialogueJSONLoader::LoadFromResources("File");
    ASSERT_TRUE(conversation);
    EXPECT_EQ(conversation->conversationID, GetParam().expectedId);
    EXPECT_EQ(conversation->conversationTitle, std::string("Title ") + GetParam().expectedId);
    // The second conversation of the level case has one node, so a count of 2 also shows that the
    // first was taken.
    ASSERT_EQ(conversation->GetNodeCount(), 2);
    EXPECT_EQ(conversation->GetNode(1)->dialogueText, "دوم");
    EXPECT_EQ(log.Count(LogLevel::Error), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Shapes, FileShapeTest,
    ::testing::Values(ShapeCase{"ConversationFile",
                                Conversation("Solo", Line("اول", 1) + "," + Line("دوم", -1)), "Solo"},
                      ShapeCase{"LevelFileGivesItsFirst",
                                Level(Conversation("First", Line("اول", 1) + "," + Line("دوم", -1)) + "," +
                                      Conversation("Second", Line("x", -1))),
                                "First"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(DialogueJSONLoaderTest, MissingMembersTakeTheirDefaults) {
    ConversationPtr conversation = DialogueJSONLoader::LoadFromJSON(
        R"({"conversationID": "c", "dialogueNodes": [{"dialogueText": "سلام", "isChoiceNode": true,
            "choices": [{"choiceText": "بله"}]}]})");
    ASSERT_TRUE(conversation);
    EXPECT_TRUE(conversation->canBeRepeated);
    EXPECT_FALSE(conversation->autoStart);
    const DialogueNode& node = *conversation->GetNode(0);
    // A missing index must become -1, the end; a plain zero would send the conversation back to
    // its first node.
    EXPECT_EQ(node.nextNodeIndex, -1);
    EXPECT_FALSE(node.speakerAvatar);
    ASSERT_EQ(node.choices.size(), 1u);
    EXPECT_EQ(node.choices[0].nextNodeIndex, -1);
    EXPECT_TRUE(node.choices[0].choiceRewards.empty());
}

TEST_F(DialogueJSONLoaderTest, AnswersCarryTheirRewards) {
    ConversationPtr conversation = DialogueJSONLoader::LoadFromJSON(
        R"({"dialogueNodes": [{"isChoiceNode": true, "choices": [{"choiceText": "بله", "nextNodeIndex": 3,
            "choiceRewards": [{"type": 4, "amount": 25, "description": "Tea"},
                              {"type": 3, "amount": 1, "itemId": "screw_1"}]}]}]})");
    ASSERT_TRUE(conversation);
    const DialogueChoice& choice = conversation->GetNode(0)->choices.at(0);
    EXPECT_EQ(choice.nextNodeIndex, 3);
    using Lumivale::Events::SerializableRewardData;
    // The members compare in the order type, amount, description, item id. Each record leaves out
    // one text, which must arrive as an empty string.
    EXPECT_EQ(choice.choiceRewards,
              (std::vector<SerializableRewardData>{{4, 25, "Tea", ""}, {3, 1, "", "screw_1"}}));
}

// `expected` is the sprite the path resolves to, empty for none; `warns` tells a path that fails
// from one that is simply not given.
struct PictureCase {
    const char* name;
    const char* path;
    lumi::SpriteResource expected;
    bool warns;
};

class PictureTest : public DialogueJSONLoaderTest, public ::testing::WithParamInterface<PictureCase> {};

TEST_P(PictureTest, TheAvatarPathNamesAPictureOrNone) {
    DialogueNodeData data;
    data.speakerAvatarPath = GetParam().path;
    EXPECT_EQ(DialogueJSONLoader::ConvertNodeData(data).speakerAvatar, GetParam().expected);
    // Checked in both directions: an empty path means a speaker without a picture and must stay
    // silent, while a path that cannot be resolved must warn.
    EXPECT_EQ(log.Contains(LogLevel::Warning, "Dialogue picture not found"), GetParam().warns);
}

// The path splits into a folder with its own table and a name in it: "Avatars/Grandma_Sad" finds
// the entry Grandma_Sad in the Avatars/Sprites.json that DialogueFiles writes. The last case names
// a listed folder and picture, yet the leading ".." must keep it from resolving.
INSTANTIATE_TEST_SUITE_P(
    Pictures, PictureTest,
    ::testing::Values(PictureCase{"Listed", "Avatars/Grandma_Sad", {"Grandma_Sad", "emoji:👵"}, false},
                      PictureCase{"Empty", "", {}, false},
                      PictureCase{"NotInTheTable", "Avatars/Nobody_Happy", {}, true},
                      PictureCase{"FolderWithoutTable", "Elsewhere/Grandma_Happy", {}, true},
                      PictureCase{"OutsideTheResources", "../Avatars/Grandma_Happy", {}, true}),
    [](const auto& info) { return std::string(info.param.name); });

// `json` is a bare pointer, so text that is not a literal must outlive the tests.
struct BrokenCase {
    const char* name;
    const char* json;
};

class BrokenFileTest : public DialogueJSONLoaderTest, public ::testing::WithParamInterface<BrokenCase> {};

TEST_P(BrokenFileTest, GivesNoneAndLogsTheError) {
    // The text goes straight to the parser, so no file lookup can be the cause of the failure.
    EXPECT_FALSE(DialogueJSONLoader::LoadFromJSON(GetParam().json));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Error parsing dialogue JSON: "));
}

// The 100,000 brackets on each side balance, so the syntax is valid and the depth is the problem.
// A parser recursing without a limit could exhaust the stack here instead of logging an error. The
// string lives at namespace scope because its BrokenCase keeps only the c_str() pointer.
const std::string kNestedTooDeep = "{\"dialogueNodes\": " + std::string(100000, '[') + std::string(100000, ']') + "}";

// Valid JSON can still be refused: for having neither nodes nor conversations, for a level with an
// empty list, for a member of the wrong type or for a top level that is not an object.
INSTANTIATE_TEST_SUITE_P(
    Broken, BrokenFileTest,
    ::testing::Values(BrokenCase{"NotJson", R"({"dialogueNodes": [)"},
                      BrokenCase{"NoNodesNoConversations", R"({"conversationID": "x"})"},
                      BrokenCase{"LevelWithoutConversations", R"({"levelName": "L", "conversations": []})"},
                      BrokenCase{"NodesNotAnArray", R"({"dialogueNodes": {"a": 1}})"},
                      BrokenCase{"WrongMemberType", R"({"dialogueNodes": [{"nextNodeIndex": "two"}]})"},
                      BrokenCase{"TopLevelArray", R"([1, 2])"},
                      BrokenCase{"NestedTooDeep", kNestedTooDeep.c_str()}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(DialogueJSONLoaderTest, AMissingFileIsLogged) {
    EXPECT_FALSE(DialogueJSONLoader::LoadFromResources("Nowhere"));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Could not find dialogue file: Nowhere"));
    // The level loader words its error differently, so the log shows which of the two calls missed
    // the file.
    EXPECT_FALSE(DialogueJSONLoader::LoadLevelData("Nowhere"));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Could not find dialogue level file: Nowhere"));
}

TEST_F(DialogueJSONLoaderTest, ConversationsByIdComeFromTheLevelInFileOrder) {
    // The id "a" appears twice with different text, which shows whether the first or the last
    // record wins.
    files.Ship("Room", Level(Conversation("a", Line("اول", -1)) + "," + Conversation("b", Line("ب", -1)) +
                             "," + Conversation("a", Line("دوباره", -1))));
    ConversationPtr first = DialogueJSONLoader::LoadConversationByID("Room", "a");
    ASSERT_TRUE(first);
    EXPECT_EQ(first->GetNode(0)->dialogueText, "اول");
    EXPECT_NE(DialogueJSONLoader::LoadConversationByID("Room", "a"), first);  // a new object each call

    // Ids are matched by exact case, so "A" does not find "a".
    EXPECT_FALSE(DialogueJSONLoader::LoadConversationByID("Room", "A"));
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "Conversation with ID 'A' not found in level 'Room'"));
    // Loading the whole level drops no repeated ids: a, b and a give 3. A level without a file
    // gives an empty list, so callers can loop over it directly.
    EXPECT_EQ(DialogueJSONLoader::LoadAllConversationsFromLevel("Room").size(), 3u);
    EXPECT_TRUE(DialogueJSONLoader::LoadAllConversationsFromLevel("Nowhere").empty());
}

TEST_F(DialogueJSONLoaderTest, ALevelIsKeptOnceReadButAFailureIsTriedAgain) {
    files.Ship("Room", "not json");
    EXPECT_FALSE(DialogueJSONLoader::LoadLevelData("Room"));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Error parsing dialogue level JSON: "));

    // The failed read above must not be kept, or this valid file would never be seen.
    files.Ship("Room", Level(Conversation("a", Line("x", -1))));
    const DialogueLevelData* level = DialogueJSONLoader::LoadLevelData("Room");
    ASSERT_TRUE(level);
    // The replacement is a valid level with no conversations. The same pointer still showing one
    // conversation proves that the file was not read again and that the earlier pointer still
    // holds its data.
    files.Ship("Room", Level(""));
    EXPECT_EQ(DialogueJSONLoader::LoadLevelData("Room"), level);
    EXPECT_EQ(level->conversations.size(), 1u);
}

}  // namespace
}  // namespace dialogue_test
