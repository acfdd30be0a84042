/*
 * Builds the views of the special items as trees of child objects and wires them to their
 * controllers. Each template makes an item of its controller type, adds images and texts below it,
 * and stores pointers to them in the view's fields, which is where the view finds them later. The
 * transmuter, the bin and the stall share Holder; the home and the chest are put together piece by
 * piece. Overlays for a state not yet reached start inactive. Assign hands the template functions
 * to the BoardManager.
 */
#include "game/effects/special/SpecialItemViewTemplates.h"

#include "engine/core/Object.h"
#include "engine/ui/RectTransform.h"
#include "game/board/grid/BoardManager.h"
#include "game/board/views/SpecialItemTemplates.h"
#include "game/effects/special/garbagebin/GarbageItemController.h"
#include "game/effects/special/home/HomeItemController.h"
#include "game/effects/special/marketstall/MarketItemController.h"
#include "game/effects/special/SpecialItemView.h"
#include "game/effects/special/transmuter/TransmuterItemController.h"
#include "game/effects/special/treasurechest/TreasureChestItemController.h"
#include "game/scene/UiBuilders.h"

using lumi::Color;
using lumi::Object;

namespace {

// Shared by the status badge and the stall's price badge, so a change here shows on both.
constexpr Color kBadge{0.1f, 0.08f, 0.06f, 0.6f};
constexpr Color kPreviewBack{1, 1, 1, 0.85f};
constexpr Color kUsesBadge{0.85f, 0.55f, 0.1f, 1};
// The low alpha here and in kOpenedVeil lets the item's picture show through the overlay.
constexpr Color kFrost{0.75f, 0.9f, 1, 0.3f};
constexpr Color kPriceGreen{0, 1, 0, 1};
constexpr Color kOpenedVeil{0.25f, 0.2f, 0.1f, 0.25f};

}  // namespace

void SpecialItemViewTemplates::AddStatusBadge(SpecialItemView& view) {
    Object* badge = AddChild(view.GetObject(), "Status", {0.5f, 0}, {0, 2}, {68, 18});
    AddImage(*badge, "button:pill", kBadge);
    Object* label = badge->CreateChild("Text");
    label->Rect().Stretch({4, 0}, {4, 0});
    view.statusText = AddText(*label, 12, Color::White());
    view.statusText->SetAutoSize(true);
    view.statusText->SetAutoSizeRange(8, 12);
}

void SpecialItemViewTemplates::AddPreview(SpecialItemView& view) {
    Object* corner = AddChild(view.GetObject(), "Held", {1, 1}, {0, 0}, {30, 30});
    AddImage(*corner, "shape:circle", kPreviewBack);
    // The picture is centred at 24 in a circle of 30, which leaves a rim of 3 on each side.
    Object* picture = AddChild(*corner, "Picture", {0.5f, 0.5f}, {0, 0}, {24, 24});
    view.preview = AddImage(*picture, "", Color::White());
    view.preview->SetPreserveAspect(true);
    // The frame is kept as well as the picture, so that circle and picture can be shown or hidden
    // as one.
    view.previewFrame = corner;
    corner->SetActive(false);
}

template <class View>
View* SpecialItemViewTemplates::Holder(Object& parent, const char* name) {
    // View must derive from SpecialItemView, since AddPreview and AddStatusBadge fill its fields.
    // The concrete type is returned so that callers can go on to set fields such as the stall's
    // priceText.
    auto* view = SpecialItemTemplates::MakeItem<View>(parent, name);
    const SpecialItemTemplates::Countdown countdown = SpecialItemTemplates::AddCountdown(view->GetObject(), 20, true);
    view->timerOverlay = countdown.ring;
    view->timerText = countdown.seconds;
    AddPreview(*view);
    AddStatusBadge(*view);
    return view;
}

ItemControllerBase* SpecialItemViewTemplates::Transmuter(Object& parent) {
    auto* view = Holder<TransmuterItemController>(parent, "Transmuter");
    view->idleParticles = SpecialItemTemplates::AddSparkles(view->GetObject());
    return view;
}

ItemControllerBase* SpecialItemViewTemplates::GarbageBin(Object& parent) {
    // No sparkles are added for the bin, so idleParticles is not set here as it is for the
    // transmuter and the stall.
    return Holder<GarbageItemController>(parent, "GarbageBin");
}

ItemControllerBase* SpecialItemViewTemplates::MarketStall(Object& parent) {
    auto* view = Holder<MarketItemController>(parent, "MarketStall");
    view->idleParticles = SpecialItemTemplates::AddSparkles(view->GetObject());
    // The price on a badge of its own in the top left corner, as the held item's picture is in the
    // other: it reads over the stall's picture.
    Object* price = AddChild(view->GetObject(), "Price", {0, 1}, {0, 0}, {38, 22});
    AddImage(*price, "button:pill", kBadge);
    view->priceText = AddText(*price, 14, kPriceGreen);
    view->priceText->SetAutoSize(true);
    view->priceText->SetAutoSizeRange(9, 14);
    price->SetActive(false);
    return view;
}

ItemControllerBase* SpecialItemViewTemplates::Home(Object& parent) {
    // The home holds no item, so it skips Holder and gets neither a countdown nor a preview.
    auto* view = SpecialItemTemplates::MakeItem<HomeItemController>(parent, "Home");
    Object* frost = view->GetObject().CreateChild("Frost");
    frost->Rect().Stretch({6, 6}, {6, 6});
    AddImage(*frost, "shape:circle", kFrost);
    frost->SetActive(false);
    view->frozenOverlay = frost;
    AddStatusBadge(*view);
    return view;
}

ItemControllerBase* SpecialItemViewTemplates::TreasureChest(Object& parent) {
    auto* view = SpecialItemTemplates::MakeItem<TreasureChestItemController>(parent, "TreasureChest");
    Object& item = view->GetObject();
    // The sparkles stand for the closed state and the veil for the opened one; with the veil
    // inactive, a new chest starts out looking closed.
    view->closedVisuals = SpecialItemTemplates::AddSparkles(item);
    Object* veil = item.CreateChild("Opened");
    veil->Rect().Stretch({8, 8}, {8, 8});
    AddImage(*veil, "shape:circle", kOpenedVeil);
    veil->SetActive(false);
    view->openedVisuals = veil;
    Object* uses = AddChild(item, "Uses", {1, 1}, {0, 0}, {28, 28});
    AddImage(*uses, "shape:circle", kUsesBadge);
    view->usesRemainingText = AddText(*uses, 18, Color::White());
    return view;
}

void SpecialItemViewTemplates::Assign(BoardManager& manager) {
    // Nothing is built here: the manager gets the functions themselves. They share one signature,
    // parent in and ItemControllerBase* out, which is why the templates return the base type.
    manager.transmuterPrefab = &Transmuter;
    manager.treasureChestPrefab = &TreasureChest;
    manager.garbagePrefab = &GarbageBin;
    manager.marketPrefab = &MarketStall;
    manager.homePrefab = &Home;
}
