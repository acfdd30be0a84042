/*
 * Turns one ShownScene capture, the signal hub's listener counts and the game's registered
 * sections into a single JSON object. Capture builds it in memory and Write puts it in a file.
 * Sections sit in one map shared by the whole process and are called at capture time with the live
 * scene.
 */
#include "engine/app/SceneDump.h"

#include <map>

#include "engine/app/ShownScene.h"
#include "engine/core/Log.h"
#include "engine/data/FileIO.h"
#include "engine/signal/Signal.h"

namespace lumi {
namespace {

JsonValue RectJson(const Rect& rect) {
    return {{"x", Json::FloatNumber(rect.x)},
            {"y", Json::FloatNumber(rect.y)},
            {"width", Json::FloatNumber(rect.width)},
            {"height", Json::FloatNumber(rect.height)}};
}

JsonValue ObjectJson(const ShownObject& object) {
    JsonValue json{{"path", object.path}, {"name", object.name}, {"rect", RectJson(object.rect)}};
    // Written for every object, while the members below appear only when they apply: a reader
    // tests for the key, as "disabled" is never written as false.
    json["input"] = object.input;
    if (object.showsText) {
        json["text"] = object.text;
        if (object.hasTextRect)
            json["textRect"] = RectJson(object.textRect);
    }
    if (object.image)
        json["sprite"] = object.sprite;
    if (object.drawn)
        json["alpha"] = Json::FloatNumber(object.alpha);
    if (object.clipped)
        json["clip"] = RectJson(object.clip);
    if (object.disabled)
        json["disabled"] = true;
    return json;
}

// The map is created on first use, so AddSection works even from another file's static
// initialiser.
std::map<std::string, SceneDump::Section>& Sections() {
    static std::map<std::string, SceneDump::Section> sections;
    return sections;
}

JsonValue SignalListeners() {
    // Starts as an explicit object, so that a hub without signals gives {} rather than null.
    JsonValue signals = JsonValue::object();
    for (const auto& [name, kinds] : Signals::ListenersByKind()) {
        JsonValue listeners = JsonValue::object();
        for (const auto& [kind, count] : kinds)
            listeners[kind] = count;
        signals[name] = std::move(listeners);
    }
    return signals;
}

}  // namespace

void SceneDump::AddSection(const std::string& name, Section section) {
    Sections()[name] = std::move(section);
}

JsonValue SceneDump::Capture(Scene& scene) {
    // One capture supplies the objects, the windows and the screen size, so they describe the same
    // moment.
    const ShownScene shown = ShownScene::Capture(scene);
    JsonValue objects = JsonValue::array();
    for (const ShownObject& object : shown.Objects())
        objects.push_back(ObjectJson(object));
    const Vec2 screen = shown.ScreenSize();
    JsonValue dump{{"screen", {{"width", Json::FloatNumber(screen.x)}, {"height", Json::FloatNumber(screen.y)}}},
                   {"windows", shown.Windows()},
                   {"objects", std::move(objects)},
                   {"signals", SignalListeners()}};
    // Added last, so a section named "objects" would replace the built-in member.
    for (const auto& [name, section] : Sections())
        dump[name] = section(scene);
    return dump;
}

bool SceneDump::Write(Scene& scene, const std::filesystem::path& file) {
    if (FileIO::WriteAtomically(file, Json::Dump(Capture(scene), JsonStyle::Pretty) + "\n"))
        return true;
    Log::Error("Scene dump " + file.string() + " could not be written");
    return false;
}

}  // namespace lumi
