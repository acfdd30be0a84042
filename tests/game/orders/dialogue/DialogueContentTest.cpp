/*
 * Checks the dialogue files the game ships, not ones written by the test. Every conversation is
 * collected through the loader and the cache, then walked as a graph from node 0 and checked node
 * by node for an avatar, a localised speaker name and text. Two further tests pin down the content
 * of the opening and of the living room level. A failure here usually points at a data file, which
 * the messages name by conversation id.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/data/Resources.h"
#include "engine/text/Localization.h"
#include "game/orders/dialogue/DialogueCache.h"
#include "game/orders/dialogue/DialogueJSONLoader.h"

namespace {

// The conversations the game ships, each file read in its own shape.
std::vector<ConversationPtr> ShippedConversations() {
    std::vector<ConversationPtr> all;
    for (const std::string& name : lumi::Resources::ListFolder("Dialogues")) {
        // A file holding a single conversation reads as a level with an empty list, so it comes
        // from the cache and the loop below adds nothing. A level file skips this branch and
        // contributes each of its conversations.
        if (DialogueJSONLoader::LoadLevelData(name)->conversations.empty())
            all.push_back(DialogueCache::GetConversation(name));
        for (const ConversationPtr& conversation : DialogueJSONLoader::LoadAllConversationsFromLevel(name))
            all.push_back(conversation);
    }
    return all;
}

// -1 is not inside, so callers must deal with the end marker before asking.
bool Inside(const DialogueConversation& conversation, int index) {
    return index >= 0 && index < conversation.GetNodeCount();
}

// Every node can be reached from the first, every index points at a node or is -1 (the end),
// and some path reaches the end.
void ExpectSoundGraph(const DialogueConversation& conversation) {
    // Depth-first walk: `open` holds nodes still to visit, `seen` those already expanded.
    std::set<int> seen;
    std::vector<int> open = {0};
    bool ends = false;
    while (!open.empty()) {
        const int index = open.back();
        open.pop_back();
        // Conversations may loop back, as in 0 -> 1 -> 0; without this check such a walk would not
        // finish.
        if (!seen.insert(index).second)
            continue;
        // The index is valid here: 0 needs a conversation with nodes, which the caller asserts,
        // and the others passed Inside before being pushed.
        const DialogueNode& node = *conversation.GetNode(index);
        std::vector<int> next;
        // A choice node with answers continues only through them and its own nextNodeIndex is
        // ignored; one without answers is followed like a plain node.
        if (node.isChoiceNode && !node.choices.empty()) {
            for (const DialogueChoice& choice : node.choices)
                next.push_back(choice.nextNodeIndex);
        } else {
            next.push_back(node.nextNodeIndex);
        }
        for (int to : next) {
            if (to == -1) {
                ends = true;
                continue;
            }
            // A fatal assertion returns from this helper alone, so the test goes on to the next
            // conversation.
            ASSERT_TRUE(Inside(conversation, to))
                << conversation.conversationID << " node " << index << " -> " << to;
            open.push_back(to);
        }
    }
    // Only valid indices enter `seen`, so equal counts mean that every node was reached. Three
    // nodes linked 0 -> 2 -> -1 give 2 against 3 and fail.
    EXPECT_EQ(static_cast<int>(seen.size()), conversation.GetNodeCount()) << conversation.conversationID;
    EXPECT_TRUE(ends) << conversation.conversationID << " never ends";
}

TEST(DialogueContentTest, EveryShippedConversationIsWholeAndLocalised) {
    lumi::LogCapture log;
    // A conversation cached by an earlier test would not be read again, and its warnings would be
    // missing from this log.
    DialogueCache::ClearCache();
    const std::vector<ConversationPtr> conversations = ShippedConversations();
    ASSERT_FALSE(conversations.empty());
    for (const ConversationPtr& conversation : conversations) {
        ASSERT_TRUE(conversation);
        ASSERT_GT(conversation->GetNodeCount(), 0);
        ExpectSoundGraph(*conversation);
        for (const DialogueNode& node : conversation->dialogueNodes) {
            EXPECT_TRUE(node.speakerAvatar) << conversation->conversationID << ": " << node.dialogueText;
            EXPECT_TRUE(lumi::Localization::Has("Dialogue", node.speakerName)) << node.speakerName;
            EXPECT_FALSE(node.dialogueText.empty());
        }
    }
    EXPECT_EQ(log.Count(lumi::LogLevel::Warning) + log.Count(lumi::LogLevel::Error), 0);
}

TEST(DialogueContentTest, TheOpeningOffersAChoiceWhoseAnswersDiffer) {
    DialogueCache::ClearCache();
    ConversationPtr opening = DialogueCache::GetConversation("Merge_Beginning");
    ASSERT_TRUE(opening);
    EXPECT_EQ(opening->conversationID, "Merge_Beginning");
    bool differs = false;
    for (const DialogueNode& node : opening->dialogueNodes) {
        if (node.isChoiceNode && node.choices.size() >= 2)
            differs |= node.choices[0].nextNodeIndex != node.choices[1].nextNodeIndex &&
                       node.choices[0].choiceRewards != node.choices[1].choiceRewards;
    }
    EXPECT_TRUE(differs);
}

TEST(DialogueContentTest, TheLivingRoomHasOneConversationPerDecoration) {
    const DialogueLevelData* level = DialogueJSONLoader::LoadLevelData("LivingRoom_Build");
    ASSERT_TRUE(level);
    std::set<std::string> ids;
    for (const DialogueConversationData& conversation : level->conversations)
        ids.insert(conversation.conversationID);
    // The set drops repeated ids, so equal sizes mean that each id is unique in the level.
    EXPECT_EQ(ids.size(), level->conversations.size());
    EXPECT_GE(ids.size(), 8u);
    EXPECT_LE(ids.size(), 12u);
}

}  // namespace
