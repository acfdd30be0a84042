#pragma once

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/data/Resources.h"
#include "engine/data/SpriteResources.h"
#include "game/orders/dialogue/DialogueCache.h"
#include "tests/support/TempDataFolder.h"

namespace dialogue_test {

// Dialogue files and pictures shipped by a test in a fresh assets folder; the dialogue cache and
// the picture tables start empty and are emptied again afterwards.
class DialogueFiles {
public:
    DialogueFiles() : previousAssets_(lumi::Resources::AssetsRoot()) {
        lumi::Resources::SetAssetsRoot(assets_.Path());
        Forget();
        Write("Avatars/Sprites.json", R"({"Grandma_Happy": "emoji:👵", "Grandma_Sad": "emoji:👵"})");
    }
    ~DialogueFiles() {
        lumi::Resources::SetAssetsRoot(previousAssets_);
        Forget();
    }
    DialogueFiles(const DialogueFiles&) = delete;
    DialogueFiles& operator=(const DialogueFiles&) = delete;

    void Ship(const std::string& name, const std::string& json) const {
        Write("Dialogues/" + name + ".json", json);
    }
    void Write(const std::string& relative, const std::string& text) const {
        const std::filesystem::path file = assets_.Path() / "Resources" / relative;
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file) << text;
    }

private:
    static void Forget() {
        DialogueCache::ClearCache();
        lumi::SpriteResources::Reload();
    }

    lumi::test::TempDirectory assets_;
    std::filesystem::path previousAssets_;
};

// A node of a conversation file: the speaker "Grandma" says `text`, continuing to `next`.
inline std::string Line(const std::string& text, int next) {
    return R"({"speakerName": "Grandma", "dialogueText": ")" + text + R"(", "nextNodeIndex": )" +
           std::to_string(next) + "}";
}

// A conversation record with these node records.
inline std::string Conversation(const std::string& id, const std::string& nodes) {
    return R"({"conversationTitle": "Title )" + id + R"(", "conversationID": ")" + id +
           R"(", "dialogueNodes": [)" + nodes + "]}";
}

inline std::string Level(const std::string& conversations) {
    return R"({"levelName": "Level", "conversations": [)" + conversations + "]}";
}

}  // namespace dialogue_test
