/*
 * Builds the bottom toolbar: home at the left, inventory at the right and between them a panel
 * with the item's texts, the purchase button and the ad button. Build adds the ToolBarUI before
 * calling the helpers that fill the panel, because they read its colour and sprite and store the
 * parts they make in its fields.
 */
#include "game/screens/toolbar/ToolBarTemplate.h"

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/LocalizedString.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RtlText.h"
#include "game/scene/UiBuilders.h"
#include "game/screens/toolbar/ToolBarUI.h"
#include "game/storage/inventory/InventoryButton.h"
#include "game/storage/inventory/InventoryTemplates.h"

using lumi::Color;
using lumi::Object;
using lumi::Vec2;

namespace {

constexpr float kBottom = 4;
constexpr float kMargin = 8;
constexpr Vec2 kCornerButtonSize{84, 84};
constexpr Vec2 kActionSize{100, 84};

constexpr Color kPanel{0.29f, 0.22f, 0.47f, 0.94f};
constexpr Color kCornerButton{1, 0.8f, 0.35f, 1};
constexpr Color kNameColor{1, 1, 1, 1};
constexpr Color kStateColor{1, 0.9f, 0.62f, 1};
constexpr Color kPurchaseColor{0.24f, 0.7f, 0.36f, 1};
constexpr Color kAdColor{0.26f, 0.52f, 0.9f, 1};
constexpr Color kInfoColor{1, 1, 1, 0.18f};

lumi::Button* AddButton(Object& object, float pressScale) {
    auto* button = object.AddComponent<lumi::Button>();
    button->SetPressScale(pressScale);
    return button;
}

lumi::Button* BuildHomeButton(Object& bar) {
    Object* object = AddChild(bar, "HomeButton", {0, 0.5f}, {kMargin, 0}, kCornerButtonSize);
    AddImage(*object, "button:rounded", kCornerButton, true);
    AddIcon(*object, "Icon", "emoji:🏠", 12);
    object->AddComponent<lumi::CanvasGroup>();
    return AddButton(*object, 0.92f);
}

lumi::Button* BuildInventoryButton(Object& bar) {
    InventoryButton* inventory = InventoryTemplates::Button(bar);
    // The button comes ready made from the inventory's own template; only its place and size are
    // set here, mirroring the home button.
    inventory->GetObject().Rect().Place({1, 0.5f}, {-kMargin, 0}, kCornerButtonSize);
    return inventory->GetObject().GetComponent<lumi::Button>();
}

lumi::RtlText* AddLine(Object& panel, const char* name, Vec2 anchor, Vec2 at, Vec2 size, int fontSize,
                       Color color) {
    Object* object = AddChild(panel, name, anchor, at, size);
    lumi::RtlText* text = AddText(*object, fontSize, color);
    text->SetAlignment({lumi::HorizontalAlignment::Right, lumi::VerticalAlignment::Middle});
    text->SetAutoSize(true);
    // Integer arithmetic, so the multiplication must come first: 26 gives 52 / 3 = 17 and 21 gives
    // 14, while 2 / 3 on its own would be 0. Long texts shrink no further than that.
    text->SetAutoSizeRange(fontSize * 2 / 3, fontSize);
    return text;
}

void BuildDescription(Object& panel, ToolBarUI& bar) {
    Object* circle = AddChild(panel, "StatusCircle", {1, 1}, {-14, -20}, {20, 20});
    bar._statusCircle = AddImage(*circle, "shape:circle", bar._colNormal);

    // Name, info button and state keep to the panel's right, clear of the purchase and ad buttons.
    lumi::RtlText* name = AddLine(panel, "Description", {1, 1}, {-42, -8}, {200, 44}, 26, kNameColor);
    bar._descriptionLocalize = name->GetObject().AddComponent<lumi::LocalizedString>();
    bar._stateText = AddLine(panel, "StateText", {1, 0}, {-14, 10}, {280, 40}, 21, kStateColor);

    Object* info = AddChild(panel, "InfoButton", {1, 1}, {-252, -8}, {44, 44});
    AddImage(*info, "shape:circle", kInfoColor, true);
    AddIcon(*info, "Icon", "emoji:ℹ️", 6);
    bar._infoButton = AddButton(*info, 0.9f);
}

void BuildPurchase(Object& panel, ToolBarUI& bar) {
    // The ad button fills 8 to 108 from the left, so this one starts at 116 and ends at 216. With
    // 296 taken on the right, the panel needs a width of at least 512 to keep the two groups
    // apart.
    Object* object = AddChild(panel, "PurchaseButton", {0, 0.5f}, {kMargin + kActionSize.x + 8, 0}, kActionSize);
    AddImage(*object, "button:rounded", kPurchaseColor, true);
    Object* icon = AddChild(*object, "Icon", {0.5f, 1}, {0, -6}, {38, 38});
    bar._purchaseButtonIcon = AddImage(*icon, bar._gemSprite, Color::White());
    bar._purchaseButtonIcon->SetPreserveAspect(true);
    Object* price = AddChild(*object, "Price", {0.5f, 0}, {0, 6}, {90, 34});
    bar._purchaseButtonText = AddText(*price, 26, Color::White());
    bar._purchaseButton = AddButton(*object, 0.94f);
}

void BuildAd(Object& panel, ToolBarUI& bar) {
    Object* object = AddChild(panel, "AdButton", {0, 0.5f}, {kMargin, 0}, kActionSize);
    AddImage(*object, "button:rounded", kAdColor, true);
    Object* label = object->CreateChild("Label");
    label->Rect().Stretch({6, 6}, {6, 6});
    bar._adButtonText = AddText(*label, 19, Color::White());
    // Ad labels may be wider than the 88 left between the insets, so they wrap.
    bar._adButtonText->SetWrapping(true);
    bar._adButton = AddButton(*object, 0.94f);
}

}  // namespace

ToolBarUI* ToolBarTemplate::Build(Object& window) {
    Object* root = window.CreateChild("ToolBar");
    // Pinned to the window's bottom edge and stretched over its width; the zero width in the size
    // delta means no inset.
    root->Rect().SetAnchors({0, 0}, {1, 0});
    root->Rect().SetPivot({0.5f, 0});
    root->Rect().SetAnchoredPosition({0, kBottom});
    root->Rect().SetSizeDelta({0, kHeight});
    auto* bar = root->AddComponent<ToolBarUI>();
    bar->_homeButton = BuildHomeButton(*root);
    bar->_inventoryButton = BuildInventoryButton(*root);

    Object* panel = root->CreateChild("Panel");
    // Each side leaves 2 * 8 + 84 = 100: the margin, the corner button and the same margin again,
    // which keeps the panel off both corner buttons.
    panel->Rect().Stretch({2 * kMargin + kCornerButtonSize.x, 0}, {2 * kMargin + kCornerButtonSize.x, 0});
    AddImage(*panel, "panel:rounded", kPanel, true);
    BuildDescription(*panel, *bar);
    BuildPurchase(*panel, *bar);
    BuildAd(*panel, *bar);
    return bar;
}
