/*
 * Takes a flat snapshot of the active objects in a scene and answers path and window queries on
 * it. Capture brings the layout up to date, collects the draw list, indexes it by object and then
 * walks the tree from each root, so rects, draw state and order belong to one moment. The results
 * hold copied strings and values, so they need neither the draw list nor the scene afterwards. The
 * queries scan the stored objects in tree order and hand out pointers or views into the snapshot,
 * which must outlive them.
 */
#include "engine/app/ShownScene.h"

#include <algorithm>
#include <optional>
#include <unordered_map>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Scene.h"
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

// The slashes on both sides make this match a whole path segment only, with something above it and
// something below it. The frame object itself therefore belongs to no window.
constexpr std::string_view kWindowFrame = "/UIFrame/";

using DrawnGraphics = std::unordered_map<const Object*, const DrawEntry*>;

// Where a text's ink falls on the screen: the union of its glyphs' images as the renderer places
// them, which leaves the object's rect when the text overflows it. None when nothing has ink.
std::optional<Rect> TextBounds(const TextBase& text) {
    const RectTransform& rect = text.Rect();
    std::optional<Rect> bounds;
    for (const PlacedGlyph& placed : PlaceGlyphs(text, GlyphCache::Shared())) {
        // `a` and `b` are opposite corners of the glyph's image. Local y points up and the image
        // hangs down from its top left, hence the negated height.
        const Vec2 a = rect.TransformPoint(placed.topLeft);
        const Vec2 b = rect.TransformPoint(placed.topLeft + Vec2{static_cast<float>(placed.glyph.rect.width),
                                                                 -static_cast<float>(placed.glyph.rect.height)});
        // The first glyph has no bounds to join, so `a` stands in for them. Later ones widen the
        // box: bounds from x 10 to 30 and a glyph from 25 to 40 give 10 to 40. Comparing both
        // corners also keeps the size positive under a mirroring transform.
        const Vec2 low{std::min({a.x, b.x, bounds ? bounds->x : a.x}), std::min({a.y, b.y, bounds ? bounds->y : a.y})};
        const Vec2 high{std::max({a.x, b.x, bounds ? bounds->x + bounds->width : a.x}),
                        std::max({a.y, b.y, bounds ? bounds->y + bounds->height : a.y})};
        bounds = Rect::MinMax(low, high);
    }
    return bounds;
}

ShownObject Shown(const Object& object, const std::string& path, const DrawnGraphics& drawn) {
    ShownObject shown;
    shown.path = path;
    shown.name = object.Name();
    shown.rect = object.Rect().WorldRect();
    auto entry = drawn.find(&object);
    const DrawEntry* draw = entry == drawn.end() ? nullptr : entry->second;
    // An object without a draw entry never takes input, whatever its components say.
    shown.input = draw && draw->graphic->RaycastTarget() && draw->group.blocksRaycasts && draw->group.interactable;
    // A disabled text, image or button counts as absent, though its object is still listed.
    if (const TextBase* text = object.GetComponent<TextBase>(); text && text->IsActiveAndEnabled()) {
        shown.showsText = true;
        shown.text = text->ShownText();
        if (const std::optional<Rect> ink = TextBounds(*text)) {
            shown.hasTextRect = true;
            shown.textRect = *ink;
        }
    }
    if (const Image* image = object.GetComponent<Image>(); image && image->IsActiveAndEnabled()) {
        shown.image = true;
        shown.sprite = image->Sprite();
    }
    if (draw) {
        shown.drawn = true;
        // The graphic's own alpha and its group's multiply: 0.5 in a group at 0.5 shows as 0.25.
        // Without a draw entry alpha keeps its default 1, so read it together with `drawn`.
        shown.alpha = draw->graphic->Alpha() * draw->group.alpha;
        shown.clipped = draw->clipped;
        shown.clip = draw->clip;
    }
    if (const Button* button = object.GetComponent<Button>(); button && button->IsActiveAndEnabled())
        shown.disabled = !button->Interactable();
    return shown;
}

void AddObjects(const Object& object, const std::string& parentPath, const DrawnGraphics& drawn,
                std::vector<ShownObject>& out) {
    // Returning before the children drops the whole subtree. That is why checking the object's own
    // flag is enough: the recursion has already checked its parents.
    if (object.IsDestroyed() || !object.ActiveSelf())
        return;
    const std::string path = parentPath.empty() ? object.Name() : parentPath + "/" + object.Name();
    // Adding the parent before its children gives the depth-first order the queries rely on.
    out.push_back(Shown(object, path, drawn));
    for (int i = 0; i < object.ChildCount(); ++i)
        AddObjects(*object.Child(i), path, drawn, out);
}

std::vector<std::string> OpenWindows(const Scene& scene) {
    std::vector<std::string> ids;
    for (const WindowFrame* frame : scene.FindAll<WindowFrame>()) {
        const Object& holder = frame->GetObject();
        for (int i = 0; i < holder.ChildCount(); ++i) {
            // Only direct children of a frame's object are looked at, and those without a
            // controller are passed over.
            const WindowController* window = holder.Child(i)->GetComponent<WindowController>();
            if (window && frame->IsOpen(window->WindowId()))
                ids.push_back(window->WindowId());
        }
    }
    return ids;
}

}  // namespace

std::string_view ShownObject::Window() const {
    const size_t frame = path.find(kWindowFrame);
    if (frame == std::string::npos)
        return {};
    // For "Canvas/UIFrame/HomeWindow/Title" the match is at 6, so the name starts at 6 + 9 = 15
    // and ends at the slash at 25. Without a further slash the rest of the path is the name.
    const size_t start = frame + kWindowFrame.size();
    const size_t end = path.find('/', start);
    return std::string_view(path).substr(start, end == std::string::npos ? std::string::npos : end - start);
}

ShownScene ShownScene::Capture(Scene& scene) {
    scene.System<LayoutSystem>().RebuildDirty();
    const std::vector<DrawEntry> list = DrawList::Collect(scene);
    DrawnGraphics drawn;
    // The map points into `list`, which must stay alive and unchanged until AddObjects is done. If
    // an object has several entries, emplace keeps the first.
    for (const DrawEntry& entry : list)
        drawn.emplace(&entry.graphic->GetObject(), &entry);
    ShownScene shown;
    shown.screen_ = scene.ScreenSize();
    shown.windows_ = OpenWindows(scene);
    for (int i = 0; i < scene.RootCount(); ++i)
        AddObjects(*scene.Root(i), "", drawn, shown.objects_);
    return shown;
}

bool ShownScene::IsOpen(std::string_view window) const {
    return std::find(windows_.begin(), windows_.end(), window) != windows_.end();
}

bool ShownScene::PathMatches(std::string_view full, std::string_view path) {
    // "Canvas/HUD/Play" matches "Play" because the character before it, at 15 - 4 - 1 = 10, is a
    // slash; "Canvas/HUD/RePlay" does not. The size test comes first to keep that index from
    // wrapping below zero.
    return full == path ||
           (full.size() > path.size() && full.ends_with(path) && full[full.size() - path.size() - 1] == '/');
}

const ShownObject* ShownScene::Find(std::string_view path) const {
    for (const ShownObject& object : objects_) {
        if (PathMatches(object.path, path))
            return &object;
    }
    return nullptr;
}

std::vector<const ShownObject*> ShownScene::Under(std::string_view path) const {
    std::vector<const ShownObject*> found;
    for (const ShownObject& object : objects_) {
        // Unlike Find, this needs the full path from the root. "Canvas/HUD" takes in
        // "Canvas/HUD/Play" but neither itself nor "Canvas/HUDExtra".
        if (object.path.size() > path.size() && object.path.starts_with(path) && object.path[path.size()] == '/')
            found.push_back(&object);
    }
    return found;
}

std::vector<const ShownObject*> ShownScene::InWindow(std::string_view window) const {
    std::vector<const ShownObject*> found;
    for (const ShownObject& object : objects_) {
        if (object.Window() == window)
            found.push_back(&object);
    }
    return found;
}

}  // namespace lumi
