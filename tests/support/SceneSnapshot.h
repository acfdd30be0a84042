#pragma once

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/app/SceneDump.h"
#include "engine/app/ShownScene.h"
#include "engine/core/Math.h"
#include "engine/core/Scene.h"
#include "engine/data/Json.h"

namespace lumi::test {

// What the player sees of a scene at one moment, from the scene dump (of a scene in the test, or
// as the `dump-scene` step of a real run wrote it): tests assert on objects, texts and open
// windows instead of pixels.
class SceneSnapshot {
public:
    explicit SceneSnapshot(Scene& scene) : dump_(SceneDump::Capture(scene)) {}
    // A dump a run of the game wrote with the step `dump-scene`; empty (no windows, no objects)
    // when it does not parse.
    explicit SceneSnapshot(std::string_view written)
        : dump_({{"windows", JsonValue::array()}, {"objects", JsonValue::array()}}) {
        JsonValue parsed;
        std::string error;
        if (Json::Parse(written, parsed, error))
            dump_ = std::move(parsed);
    }
    // The dump in that file; empty when it cannot be read.
    static SceneSnapshot Read(const std::filesystem::path& file) {
        std::ifstream in(file);
        std::stringstream text;
        text << in.rdbuf();
        return SceneSnapshot(text.str());
    }

    const JsonValue& Dump() const { return dump_; }
    const JsonValue& Objects() const { return dump_["objects"]; }

    // The first shown object whose path is `path` or ends with "/" + `path`; none without one.
    const JsonValue* Find(std::string_view path) const {
        for (const JsonValue& object : Objects()) {
            if (ShownScene::PathMatches(object["path"].get_ref<const std::string&>(), path))
                return &object;
        }
        return nullptr;
    }
    // The text of that object; "" when it shows none or is not there.
    std::string TextOf(std::string_view path) const {
        const JsonValue* object = Find(path);
        return object && object->contains("text") ? (*object)["text"].get<std::string>() : "";
    }
    // The centre of that object's rect: where `tap` (or a test's tap) hits it; the origin when
    // it is not there.
    Vec2 CentreOf(std::string_view path) const {
        const JsonValue* object = Find(path);
        if (!object)
            return {};
        const JsonValue& rect = (*object)["rect"];
        return {rect["x"].get<float>() + rect["width"].get<float>() / 2,
                rect["y"].get<float>() + rect["height"].get<float>() / 2};
    }
    // Every text shown, in tree order.
    std::vector<std::string> Texts() const {
        std::vector<std::string> texts;
        for (const JsonValue& object : Objects()) {
            if (object.contains("text"))
                texts.push_back(object["text"]);
        }
        return texts;
    }
    std::vector<std::string> OpenWindows() const { return dump_["windows"]; }
    bool IsWindowOpen(std::string_view id) const {
        for (const JsonValue& open : dump_["windows"]) {
            if (open == id)
                return true;
        }
        return false;
    }

private:
    JsonValue dump_;
};

}  // namespace lumi::test
