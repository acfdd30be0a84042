#include "engine/app/SceneDump.h"

#include <algorithm>
#include <optional>
#include <unordered_map>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/data/FileIO.h"
#include "engine/text/GlyphCache.h"
#include "engine/ui/Button.h"
#include "engine/ui/DrawList.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TextBase.h"
#include "engine/ui/TextGlyphs.h"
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

// Where a text's ink falls on the screen: the union of its glyphs' images as the renderer places
// them, which leaves the object's rect when the text overflows it. None when nothing has ink.
std::optional<Rect> TextBounds(const TextBase& text) {
    const RectTransform& rect = text.Rect();
    std::optional<Rect> bounds;
    for (const PlacedGlyph& placed : PlaceGlyphs(text, GlyphCache::Shared())) {
        const Vec2 a = rect.TransformPoint(placed.topLeft);
        const Vec2 b = rect.TransformPoint(placed.topLeft + Vec2{static_cast<float>(placed.glyph.rect.width),
                                                                 -static_cast<float>(placed.glyph.rect.height)});
        const Vec2 low{std::min({a.x, b.x, bounds ? bounds->x : a.x}), std::min({a.y, b.y, bounds ? bounds->y : a.y})};
        const Vec2 high{std::max({a.x, b.x, bounds ? bounds->x + bounds->width : a.x}),
                        std::max({a.y, b.y, bounds ? bounds->y + bounds->height : a.y})};
        bounds = Rect::MinMax(low, high);
    }
    return bounds;
}

JsonValue ObjectJson(const Object& object, const DrawnGraphics& drawn) {
    JsonValue json{{"path", object.Path()}, {"name", object.Name()}, {"rect", RectJson(object.Rect().WorldRect())}};
    auto entry = drawn.find(&object);
    const DrawEntry* draw = entry == drawn.end() ? nullptr : entry->second;
    json["input"] = draw && draw->graphic->RaycastTarget() && draw->group.blocksRaycasts && draw->group.interactable;
    if (const TextBase* text = object.GetComponent<TextBase>(); text && text->IsActiveAndEnabled()) {
        json["text"] = text->ShownText();
        if (const std::optional<Rect> ink = TextBounds(*text))
            json["textRect"] = RectJson(*ink);
    }
    if (const Image* image = object.GetComponent<Image>(); image && image->IsActiveAndEnabled() && !image->Sprite().empty())
        json["sprite"] = image->Sprite();
    if (draw) {
        json["alpha"] = Json::FloatNumber(draw->graphic->Alpha() * draw->group.alpha);
        if (draw->clipped)
            json["clip"] = RectJson(draw->clip);
    }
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
