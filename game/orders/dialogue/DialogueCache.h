#pragma once

#include <string>
#include <vector>

#include "game/orders/dialogue/DialogueConversation.h"

// The conversations loaded so far, kept for the whole run: by file name (a conversation file, or
// a level file asked for as one, which gives its first conversation), by level file name + "_" +
// conversation id, and by conversation id alone. A conversation found under two keys is the same
// object. Missing files are not remembered, so a later call looks again.
class DialogueCache {
public:
    // The file's conversation, loaded on first use.
    static ConversationPtr GetConversation(const std::string& fileName);
    // A conversation already loaded by some file; this never loads (warns when it is not there).
    static ConversationPtr GetConversationByID(const std::string& conversationID);
    // The level's conversation of that id, loaded on first use.
    static ConversationPtr GetConversationByID(const std::string& levelFileName,
                                               const std::string& conversationID);

    // Loads every conversation of the level under its level key and its id.
    static void PreloadLevel(const std::string& levelFileName);
    static void PreloadConversations(const std::vector<std::string>& fileNames);
    // Forgets every conversation and the loader's level records.
    static void ClearCache();
};
