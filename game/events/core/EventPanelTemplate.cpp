/*
 * Builds a small event window in code, from back to front: the stretched root, the dim layer, the
 * shadow, the panel, then the title and close button on the panel. The caller gets plain pointers
 * to the root, panel and close button, to fill the panel and attach its own handling.
 */
#include "game/events/core/EventPanelTemplate.h"

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "game/scene/UiBuilders.h"
#include "game/scene/UiButtons.h"

namespace {

constexpr lumi::Vec2 kPanelSize{620, 820};
constexpr lumi::Color kDimColor{0.08f, 0.04f, 0.14f, 0.62f};
constexpr lumi::Color kPanelColor{0.29f, 0.22f, 0.47f, 1};
constexpr lumi::Color kShadowColor{0.05f, 0.02f, 0.1f, 0.55f};
constexpr lumi::Color kTitleColor{1, 0.86f, 0.42f, 1};

}  // namespace

EventPanelTemplate::Parts EventPanelTemplate::Build(lumi::Object& parent, const char* windowId,
                                                    const std::string& title) {
    Parts parts;
    parts.root = parent.CreateChild(windowId);
    parts.root->Rect().Stretch();
    lumi::Object* dim = parts.root->CreateChild("Dim");
    dim->Rect().Stretch();
    AddImage(*dim, "", kDimColor, true);
    // The shadow comes to 636 by 844 against the panel's 620 by 820, so its edges show around the
    // panel.
    lumi::Object* shadow = AddChild(*parts.root, "Shadow", {0.5f, 0.5f}, {0, -10}, kPanelSize + lumi::Vec2{16, 24});
    AddImage(*shadow, "panel:shadow", kShadowColor);
    parts.panel = AddChild(*parts.root, "Panel", {0.5f, 0.5f}, {}, kPanelSize);
    AddImage(*parts.panel, "panel:rounded", kPanelColor, true);
    AddLabel(*parts.panel, "Title", {0.5f, 1}, {0, -26}, {440, 64}, 46, kTitleColor, title);
    // Anchored to the top left corner, clear of the title at the middle of the top edge.
    parts.close = AddCloseButton(*parts.panel, {0, 1}, {18, -18});
    return parts;
}
