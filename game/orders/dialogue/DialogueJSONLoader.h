#pragma once

#include <string>
#include <vector>

#include "game/orders/dialogue/DialogueConversation.h"
#include "game/orders/dialogue/DialogueFileRecords.h"

// Reads dialogue files from the resources ("Dialogues/" + the file name, without extension) and
// turns their records into conversations. Every call that converts makes new conversation
// objects; keeping them is the dialogue cache's job. Level records are kept by file name once
// read (a failed read is not kept, so the next call tries again). Failures are logged and
// answered with none; nothing is thrown.
class DialogueJSONLoader {
public:
    static ConversationPtr LoadFromResources(const std::string& fileName);
    // A conversation file's conversation, or a level file's first conversation.
    static ConversationPtr LoadFromJSON(const std::string& jsonContent);
    // The level record, kept for later calls; none when the file is missing or broken.
    static const DialogueLevelData* LoadLevelData(const std::string& levelFileName);
    // The first conversation of the level with exactly that id, as a new object every call.
    static ConversationPtr LoadConversationByID(const std::string& levelFileName,
                                                const std::string& conversationID);
    // Every conversation of the level, in file order; empty when the level cannot be read.
    static std::vector<ConversationPtr> LoadAllConversationsFromLevel(const std::string& levelFileName);

    static ConversationPtr ConvertConversationData(const DialogueConversationData& data);
    static DialogueNode ConvertNodeData(const DialogueNodeData& data);

    static void ClearLevelCache();

    static constexpr const char* kFolder = "Dialogues/";
};
