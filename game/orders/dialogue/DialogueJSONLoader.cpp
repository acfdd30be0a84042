/*
 * Turns dialogue text into conversations in two steps: JSON becomes plain records, and the records
 * become shared DialogueConversation objects. A single file is read, checked for one of two shapes
 * and converted at once. A level file is parsed into a record kept in LevelCache, from which the
 * by-id and load-all calls convert. Converting also loads the speakers' pictures, so it costs more
 * than copying text.
 */
#include "game/orders/dialogue/DialogueJSONLoader.h"

#include <map>
#include <memory>
#include <optional>

#include "engine/core/Log.h"
#include "engine/data/Resources.h"
#include "engine/data/SpriteResources.h"

using lumi::JsonValue;
using lumi::Log;

namespace {

// Entries of a std::map stay in place while others are added, which the pointers handed out by
// LoadLevelData rely on.
std::map<std::string, DialogueLevelData>& LevelCache() {
    static std::map<std::string, DialogueLevelData> levels;
    return levels;
}

// The text of "Dialogues/<name>"; none, without a line, when there is no such resource.
std::optional<std::string> LoadDialogueText(const std::string& fileName) {
    const std::string path = DialogueJSONLoader::kFolder + fileName;
    // The lookup comes first so that a missing file reaches the caller as none, and an empty name
    // never asks for the bare folder.
    if (fileName.empty() || !lumi::Resources::Find(path))
        return std::nullopt;
    return lumi::Resources::LoadText(path);
}

bool HasArray(const JsonValue& json, const char* member) {
    // The order matters: a member is looked up only in an object, and read only once it is known
    // to exist.
    return json.is_object() && json.contains(member) && json[member].is_array();
}

// The text's conversation: the record at the top level when it has a "dialogueNodes" array,
// else the first conversation of a level record. False with the reason when there is none.
bool ReadConversation(const JsonValue& json, DialogueConversationData& out, std::string& error) {
    // With both arrays present the top-level conversation wins.
    if (HasArray(json, "dialogueNodes"))
        return lumi::Json::FromValue(json, out, error);
    if (!HasArray(json, "conversations")) {
        error = "neither a \"dialogueNodes\" nor a \"conversations\" array";
        return false;
    }
    DialogueLevelData level;
    if (!lumi::Json::FromValue(json, level, error))
        return false;
    if (level.conversations.empty()) {
        error = "the level holds no conversations";
        return false;
    }
    // Moved out because the local level is thrown away on return; its other conversations are not
    // used.
    out = std::move(level.conversations.front());
    return true;
}

}  // namespace

ConversationPtr DialogueJSONLoader::LoadFromResources(const std::string& fileName) {
    std::optional<std::string> text = LoadDialogueText(fileName);
    if (!text) {
        Log::Error("Could not find dialogue file: " + fileName);
        return nullptr;
    }
    return LoadFromJSON(*text);
}

ConversationPtr DialogueJSONLoader::LoadFromJSON(const std::string& jsonContent) {
    JsonValue json;
    std::string error;
    DialogueConversationData record;
    // ReadConversation runs only on text that parsed, and a failure of either step ends in the one
    // log line below.
    if (lumi::Json::Parse(jsonContent, json, error) && ReadConversation(json, record, error))
        return ConvertConversationData(record);
    Log::Error("Error parsing dialogue JSON: " + error);
    return nullptr;
}

const DialogueLevelData* DialogueJSONLoader::LoadLevelData(const std::string& levelFileName) {
    auto cached = LevelCache().find(levelFileName);
    if (cached != LevelCache().end())
        return &cached->second;
    std::optional<std::string> text = LoadDialogueText(levelFileName);
    if (!text) {
        Log::Error("Could not find dialogue level file: " + levelFileName);
        return nullptr;
    }
    DialogueLevelData level;
    std::string error;
    if (!lumi::Json::Parse(*text, level, error)) {
        Log::Error("Error parsing dialogue level JSON: " + error);
        return nullptr;
    }
    return &LevelCache().emplace(levelFileName, std::move(level)).first->second;
}

ConversationPtr DialogueJSONLoader::LoadConversationByID(const std::string& levelFileName,
                                                         const std::string& conversationID) {
    const DialogueLevelData* level = LoadLevelData(levelFileName);
    if (!level)
        return nullptr;
    for (const DialogueConversationData& conversation : level->conversations) {
        if (conversation.conversationID == conversationID)
            return ConvertConversationData(conversation);
    }
    // Reached only when the level was read but lacks the id; a level that could not be read was
    // logged by LoadLevelData.
    Log::Warning("Conversation with ID '" + conversationID + "' not found in level '" + levelFileName + "'");
    return nullptr;
}

std::vector<ConversationPtr> DialogueJSONLoader::LoadAllConversationsFromLevel(
    const std::string& levelFileName) {
    std::vector<ConversationPtr> conversations;
    // A level that cannot be read and one without conversations both give an empty list.
    if (const DialogueLevelData* level = LoadLevelData(levelFileName)) {
        for (const DialogueConversationData& conversation : level->conversations)
            conversations.push_back(ConvertConversationData(conversation));
    }
    return conversations;
}

ConversationPtr DialogueJSONLoader::ConvertConversationData(const DialogueConversationData& data) {
    // Filled through a writable pointer and returned as a pointer to const, so those who share it
    // cannot change it through that pointer.
    auto conversation = std::make_shared<DialogueConversation>();
    conversation->conversationTitle = data.conversationTitle;
    conversation->conversationID = data.conversationID;
    conversation->canBeRepeated = data.canBeRepeated;
    conversation->autoStart = data.autoStart;
    conversation->dialogueNodes.reserve(data.dialogueNodes.size());
    for (const DialogueNodeData& node : data.dialogueNodes)
        conversation->dialogueNodes.push_back(ConvertNodeData(node));
    return conversation;
}

DialogueNode DialogueJSONLoader::ConvertNodeData(const DialogueNodeData& data) {
    DialogueNode node;
    node.speakerName = data.speakerName;
    node.dialogueText = data.dialogueText;
    node.isChoiceNode = data.isChoiceNode;
    node.nextNodeIndex = data.nextNodeIndex;
    node.hasCustomAnimation = data.hasCustomAnimation;
    node.animationTrigger = data.animationTrigger;
    node.choices = data.choices;
    // An empty path means no picture and is silent. A path that finds nothing is logged, and the
    // node is still made, without a picture.
    if (!data.speakerAvatarPath.empty()) {
        if (auto picture = lumi::SpriteResources::Load(data.speakerAvatarPath))
            node.speakerAvatar = *picture;
        else
            Log::Warning("Dialogue picture not found: " + data.speakerAvatarPath);
    }
    return node;
}

void DialogueJSONLoader::ClearLevelCache() {
    // Pointers given out by LoadLevelData dangle after this, so none may be held across it.
    // Converted conversations are separate objects and stay valid.
    LevelCache().clear();
}
