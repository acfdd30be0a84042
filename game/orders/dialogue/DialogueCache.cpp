/*
 * Answers a request from memory and asks DialogueJSONLoader only on a miss, storing what it gets
 * through Remember. One map holds file names and level keys, the other bare conversation ids, and
 * both share the same objects. The lookup by id alone depends on an earlier load having filled the
 * second map.
 */
#include "game/orders/dialogue/DialogueCache.h"

#include <map>

#include "engine/core/Log.h"
#include "engine/text/Format.h"
#include "game/orders/dialogue/DialogueJSONLoader.h"

using lumi::Log;

namespace {

std::map<std::string, ConversationPtr>& CachedConversations() {
    // Made on first use, so a call during the static initialisation of another file still finds a
    // built map.
    static std::map<std::string, ConversationPtr> conversations;
    return conversations;
}

std::map<std::string, ConversationPtr>& ConversationsByID() {
    static std::map<std::string, ConversationPtr> conversations;
    return conversations;
}

std::string LevelKey(const std::string& levelFileName, const std::string& conversationID) {
    return levelFileName + "_" + conversationID;
}

// Assignment replaces an older entry, so the conversation stored last under an id is the one found
// by id alone. The conversation must not be null; one without an id is kept under its key only.
void Remember(const std::string& key, const ConversationPtr& conversation) {
    CachedConversations()[key] = conversation;
    if (!conversation->conversationID.empty())
        ConversationsByID()[conversation->conversationID] = conversation;
}

}  // namespace

ConversationPtr DialogueCache::GetConversation(const std::string& fileName) {
    auto cached = CachedConversations().find(fileName);
    if (cached != CachedConversations().end())
        return cached->second;
    ConversationPtr conversation = DialogueJSONLoader::LoadFromResources(fileName);
    if (conversation)
        Remember(fileName, conversation);
    return conversation;
}

ConversationPtr DialogueCache::GetConversationByID(const std::string& conversationID) {
    auto found = ConversationsByID().find(conversationID);
    if (found != ConversationsByID().end())
        return found->second;
    Log::Warning("Conversation with ID '" + conversationID +
                 "' not found in cache. Make sure to preload the level first.");
    return nullptr;
}

ConversationPtr DialogueCache::GetConversationByID(const std::string& levelFileName,
                                                   const std::string& conversationID) {
    const std::string key = LevelKey(levelFileName, conversationID);
    auto cached = CachedConversations().find(key);
    if (cached != CachedConversations().end())
        return cached->second;
    ConversationPtr conversation = DialogueJSONLoader::LoadConversationByID(levelFileName, conversationID);
    if (conversation)
        Remember(key, conversation);
    return conversation;
}

void DialogueCache::PreloadLevel(const std::string& levelFileName) {
    const std::vector<ConversationPtr> conversations =
        DialogueJSONLoader::LoadAllConversationsFromLevel(levelFileName);
    // The whole level is converted even when parts of it are cached, and the new objects replace
    // those entries; callers holding the old ones keep them.
    for (const ConversationPtr& conversation : conversations)
        Remember(LevelKey(levelFileName, conversation->conversationID), conversation);
    Log::Info(lumi::Format("Preloaded {0} conversations from level '{1}'",
                           static_cast<int>(conversations.size()), levelFileName));
}

void DialogueCache::PreloadConversations(const std::vector<std::string>& fileNames) {
    for (const std::string& fileName : fileNames)
        GetConversation(fileName);
}

void DialogueCache::ClearCache() {
    CachedConversations().clear();
    ConversationsByID().clear();
    // The level records go too, or the next load by level would convert the old records again. A
    // conversation still held elsewhere outlives this.
    DialogueJSONLoader::ClearLevelCache();
}
