/*
 * Builds the shop window's object tree in code and stores the parts the controller needs in its
 * fields. BuildContent stacks the sections down a vertically scrolling area with a running offset,
 * BuildHeader adds the title bar with the close button, and BuildLoading adds the hidden panel
 * with the retry button. The package cards are not made here; the controller gets the two card
 * builders as functions and calls them per package.
 */
#include "game/shop/window/ShopWindowTemplate.h"

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RtlText.h"
#include "engine/ui/ScrollRect.h"
#include "game/scene/UiBuilders.h"
#include "game/scene/UiButtons.h"
#include "game/screens/windows/ScreenIds.h"
#include "game/shop/dailyoffer/DailyOfferPanel.h"
#include "game/shop/dailyoffer/DailyOfferTemplate.h"
#include "game/shop/orderitems/OrderItemShopPanel.h"
#include "game/shop/orderitems/OrderItemShopTemplate.h"
#include "game/shop/window/ShopCardTemplates.h"
#include "game/shop/window/ShopWindowController.h"

using lumi::Color;
using lumi::Object;
using lumi::Vec2;

namespace {

constexpr Vec2 kTop{0.5f, 1};
constexpr float kHeaderHeight = 112;
// Fixed, not measured: the last section gets what the others leave. By that point the offset is
// 1040, so the singles have 840, room for three rows of 250 with gaps of 12 (774) but not four
// (1036). More rows need a larger value.
constexpr float kContentHeight = 1880;
constexpr float kDailyOfferHeight = 260;
constexpr float kCaptionHeight = 46;
// Has to match the height of the cards that ShopCardTemplates::Bundle makes.
constexpr float kBundleRowHeight = 318;
constexpr Vec2 kSingleCell{214, 250};
constexpr float kGap = 12;

constexpr Color kBackColor{0.98f, 0.93f, 0.84f, 1};
constexpr Color kHeaderColor{0.55f, 0.3f, 0.62f, 1};
constexpr Color kCaptionColor{0.42f, 0.22f, 0.1f, 1};
constexpr Color kLoadingColor{0.15f, 0.08f, 0.2f, 0.85f};
constexpr Color kRetryColor{0.95f, 0.7f, 0.25f, 1};

void BuildHeader(Object& root, ShopWindowController& window) {
    Object* header = AddChild(root, "Header", kTop, {}, {720, kHeaderHeight});
    // Replaces the 720 width: anchored to both sides with a width delta of 0, the bar follows the
    // root's width.
    header->Rect().SetAnchors({0, 1}, {1, 1});
    header->Rect().SetSizeDelta({0, kHeaderHeight});
    AddImage(*header, "panel:flat", kHeaderColor, true);
    AddLabel(*header, "Title", {0.5f, 0.5f}, {0, -6}, {420, 64}, 48, Color::White(), "فروشگاه");
    window.closeButton = AddCloseButton(*header);
}

// A caption line across the content, at `top` from its top.
void AddCaption(Object& content, const char* name, float top, const char* text) {
    AddLabel(content, name, kTop, {0, -top}, {660, kCaptionHeight}, 30, kCaptionColor, text);
}

Object* AddRow(Object& content, const char* name, float top, float height) {
    Object* row = AddChild(content, name, kTop, {0, -top}, {700, height});
    return row;
}

void BuildContent(Object& root, ShopWindowController& window) {
    Object* view = root.CreateChild("ScrollView");
    view->Rect().Stretch({0, 0}, {0, kHeaderHeight});
    AddImage(*view, "", {0, 0, 0, 0}, true);
    auto* scroll = view->AddComponent<lumi::ScrollRect>();
    scroll->SetHorizontal(false);
    Object* content = view->CreateChild("Content");
    // Anchored and pivoted at the top edge, so the content keeps the view's width and its height
    // extends downward.
    content->Rect().SetAnchors({0, 1}, {1, 1});
    content->Rect().SetPivot({0.5f, 1});
    content->Rect().SetSizeDelta({0, kContentHeight});
    scroll->SetContent(&content->Rect());

    // Distance from the top of the content to the next free line, so a change in one section's
    // height shifts those below it. The daily offer row starts at 12 + 46 = 58 and the next
    // caption at 58 + 260 + 12 = 330.
    float top = kGap;
    AddCaption(*content, "DailyOfferCaption", top, "پیشنهاد امروز");
    top += kCaptionHeight;
    window.dailyOfferPanel = DailyOfferTemplate::Build(*AddRow(*content, "DailyOffer", top, kDailyOfferHeight));
    top += kDailyOfferHeight + kGap;

    AddCaption(*content, "BundlesCaption", top, "بسته‌های ویژه");
    top += kCaptionHeight;
    Object* bundles = AddRow(*content, "Bundles", top, kBundleRowHeight);
    auto* row = bundles->AddComponent<lumi::HorizontalLayoutGroup>();
    row->SetSpacing(kGap);
    row->SetChildAlignment(lumi::ChildAlignment::MiddleCenter);
    row->SetChildControlWidth(false);
    row->SetChildControlHeight(false);
    row->SetChildForceExpandWidth(false);
    row->SetChildForceExpandHeight(false);
    row->SetReverseArrangement(true);
    window.bundleContainer = bundles;
    top += kBundleRowHeight + kGap;

    AddCaption(*content, "OrderItemsCaption", top, "آیتم‌های سفارش‌ها");
    top += kCaptionHeight;
    // The 230 holds the 170 slots and the 50 refresh button with 10 between them; the step below
    // repeats the number and has to change with it.
    window.orderItemShopPanel = OrderItemShopTemplate::Build(*AddRow(*content, "OrderItems", top, 230));
    top += 230 + kGap;

    AddCaption(*content, "SinglesCaption", top, "الماس و انرژی");
    top += kCaptionHeight;
    Object* singles = AddRow(*content, "Singles", top, kContentHeight - top);
    auto* grid = singles->AddComponent<lumi::GridLayoutGroup>();
    grid->SetCellSize(kSingleCell);
    grid->SetSpacing({kGap, kGap});
    grid->SetStartCorner(lumi::GridLayoutGroup::Corner::UpperRight);
    grid->SetConstraint(lumi::GridLayoutGroup::Constraint::FixedColumnCount);
    // Three cells of 214 and two gaps of 12 take 666 of the row's 700.
    grid->SetConstraintCount(3);
    grid->SetChildAlignment(lumi::ChildAlignment::UpperCenter);
    window.container = singles;
}

void BuildLoading(Object& root, ShopWindowController& window) {
    Object* panel = root.CreateChild("LoadingPanel");
    // Leaves the header free, so the close button can be reached while the panel is up.
    panel->Rect().Stretch({0, 0}, {0, kHeaderHeight});
    AddImage(*panel, "", kLoadingColor, true);
    window.loadingText =
        AddLabel(*panel, "Text", {0.5f, 0.5f}, {0, 60}, {620, 90}, 32, Color::White(), "در حال اتصال به فروشگاه...");
    window.loadingText->SetWrapping(true);
    // A child of the loading panel, so it can be pressed only while that panel is shown.
    window.refreshShop = AddLabelButton(*panel, "RetryButton", {0.5f, 0.5f}, {0, -60}, {240, 76}, "button:pill",
                                        kRetryColor, "تلاش دوباره", 30, Color::White());
    window.loadingPanel = panel;
    panel->SetActive(false);
}

}  // namespace

Object* BuildShopWindow(Object& parent) {
    Object* root = parent.CreateChild(ScreenIds::ShopWindow);
    root->Rect().Stretch();
    AddImage(*root, "", kBackColor, true);
    auto* window = root->AddComponent<ShopWindowController>();
    window->shopWidgetPrefab = ShopCardTemplates::Single;
    window->shopBundleWidgetPrefab = ShopCardTemplates::Bundle;
    // The controller's AddListeners binds just the buttons it finds set, so these builders have to
    // run before it.
    BuildContent(*root, *window);
    BuildHeader(*root, *window);
    BuildLoading(*root, *window);
    return root;
}
