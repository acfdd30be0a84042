#include "engine/app/SceneDump.h"

#include <algorithm>
#include <unordered_map>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/data/FileIO.h"
#include "engine/ui/Button.h"
#include "engine/ui/DrawList.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TextBase.h"
#include "engine/window/WindowController.h"
#include "engine/window/WindowFrame.h"

namespace lumi {
namespace {

using DrawnGraphics = std::unordered_map<const Object*, const DrawEntry*>;

JsonValue RectJson(const Rect& rect) {
    return {{"x", Json::FloatNumber(rect.x)},
            {"y", Json::FloatNumber(rect.y)},
            {"width", Json::FloatNumber(rect.width)},
            {"height", Json::FloatNumber(rect.height)}};
}

// Where the lines of a text are drawn on the screen: the union of their boxes (each line's width,
// from its ascent to its descent), which overflows the object's rect when the text does.
Rect TextBounds(const TextBase& text) {
    const ShapedText& shaped = text.Shaped();
    const std::vector<Vec2> origins = text.LineOrigins();
    const RectTransform& rect = text.Rect();
    float left = 0, bottom = 0, right = 0, top = 0;
    bool any = false;
    for (size_t i = 0; i < origins.size() && i < shaped.lines.size(); ++i) {
        if (shaped.lines[i].width <= 0)
            continue;
        for (const Vec2 corner : {Vec2{origins[i].x, origins[i].y - shaped.descent},
                                  Vec2{origins[i].x + shaped.lines[i].width, origins[i].y + shaped.ascent},
                                  Vec2{origins[i].x, origins[i].y + shaped.ascent},
                                  Vec2{origins[i].x + shaped.lines[i].width, origins[i].y - shaped.descent}}) {
            const Vec2 world = rect.TransformPoint(corner);
            left = any ? std::min(left, world.x) : world.x;
            right = any ? std::max(right, world.x) : world.x;
            bottom = any ? std::min(bottom, world.y) : world.y;
            top = any ? std::max(top, world.y) : world.y;
            any = true;
        }
    }
    return {left, bottom, right - left, top - bottom};
}

JsonValue ObjectJson(const Object& object, const DrawnGraphics& drawn) {
    JsonValue json{{"path", object.Path()}, {"name", object.Name()}, {"rect", RectJson(object.Rect().WorldRect())}};
    auto entry = drawn.find(&object);
    const DrawEntry* draw = entry == drawn.end() ? nullptr : entry->second;
    json["input"] = draw && draw->graphic->RaycastTarget() && draw->group.blocksRaycasts && draw->group.interactable;
    if (const TextBase* text = object.GetComponent<TextBase>(); text && text->IsActiveAndEnabled()) {
        json["text"] = text->ShownText();
        if (!text->GetText().empty())
            json["textRect"] = RectJson(TextBounds(*text));
    }
    if (const Image* image = object.GetComponent<Image>(); image && image->IsActiveAndEnabled() && !image->Sprite().empty())
        json["sprite"] = image->Sprite();
    if (draw)
        json["alpha"] = Json::FloatNumber(draw->graphic->Alpha() * draw->group.alpha);
    if (const Button* button = object.GetComponent<Button>(); button && button->IsActiveAndEnabled() && !button->Interactable())
        json["disabled"] = true;
    return json;
}

void AddObjects(const Object& object, const DrawnGraphics& drawn, JsonValue& out) {
    if (object.IsDestroyed() || !object.ActiveSelf())
        return;
    out.push_back(ObjectJson(object, drawn));
    for (int i = 0; i < object.ChildCount(); ++i)
        AddObjects(*object.Child(i), drawn, out);
}

// Frame by frame, each frame's open windows from the bottom one to the one on top.
JsonValue OpenWindows(const Scene& scene) {
    JsonValue ids = JsonValue::array();
    for (const WindowFrame* frame : scene.FindAll<WindowFrame>()) {
        const Object& holder = frame->GetObject();
        for (int i = 0; i < holder.ChildCount(); ++i) {
            const WindowController* window = holder.Child(i)->GetComponent<WindowController>();
            if (window && frame->IsOpen(window->WindowId()))
                ids.push_back(window->WindowId());
        }
    }
    return ids;
}

}  // namespace

JsonValue SceneDump::Capture(Scene& scene) {
    scene.System<LayoutSystem>().RebuildDirty();
    const std::vector<DrawEntry> list = DrawList::Collect(scene);
    DrawnGraphics drawn;
    for (const DrawEntry& entry : list)
        drawn.emplace(&entry.graphic->GetObject(), &entry);

    JsonValue objects = JsonValue::array();
    for (int i = 0; i < scene.RootCount(); ++i)
        AddObjects(*scene.Root(i), drawn, objects);
    return {{"screen", {{"width", Json::FloatNumber(scene.ScreenSize().x)}, {"height", Json::FloatNumber(scene.ScreenSize().y)}}},
            {"windows", OpenWindows(scene)},
            {"objects", std::move(objects)}};
}

bool SceneDump::Write(Scene& scene, const std::filesystem::path& file) {
    if (FileIO::WriteAtomically(file, Json::Dump(Capture(scene), JsonStyle::Pretty) + "\n"))
        return true;
    Log::Error("Scene dump " + file.string() + " could not be written");
    return false;
}

}  // namespace lumi
