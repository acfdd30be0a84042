/*
 * Builds the daily offer's objects under the given row and hands them to the panel, which later
 * shows and hides them by state. The pool and the references are set while the row is inactive,
 * because activating it starts the panel's first refresh.
 */
#include "game/shop/dailyoffer/DailyOfferTemplate.h"

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RtlText.h"
#include "game/board/assets/DataAssets.h"
#include "game/scene/UiBuilders.h"
#include "game/scene/UiButtons.h"
#include "game/screens/ui/Indicator.h"
#include "game/shop/dailyoffer/DailyOfferPanel.h"
#include "game/shop/dailyoffer/DailyOfferPool.h"
#include "game/shop/window/ShopCardTemplates.h"
#include "game/shop/window/ShopWidget.h"

using lumi::Color;
using lumi::Object;
using lumi::Vec2;

namespace {

constexpr Color kClaimColor{0.96f, 0.55f, 0.62f, 1};
constexpr Color kInkColor{0.3f, 0.18f, 0.08f, 1};
constexpr Color kTimerColor{0.55f, 0.3f, 0.62f, 1};
constexpr Color kOpenColor{0.9f, 0.3f, 0.45f, 1};

}  // namespace

DailyOfferPanel* DailyOfferTemplate::Build(Object& row) {
    // Inactive while it is put together: the panel refreshes when it becomes active.
    row.SetActive(false);
    auto* panel = row.AddComponent<DailyOfferPanel>();
    // Without the pool asset the list stays empty, and the panel's refresh then hides the whole
    // row.
    if (const auto* pool = DataAssets::Find<DailyOfferPool>("DailyOfferPool"))
        panel->offerPool.assign(pool->packages.begin(), pool->packages.end());

    Object* claim = row.CreateChild("ClaimPanel");
    claim->Rect().Stretch({10, 0}, {10, 0});
    AddImage(*claim, "panel:rounded", kClaimColor, true);
    Object* gift = AddChild(*claim, "Gift", {1, 0.5f}, {-30, 0}, {150, 150});
    AddImage(*gift, "emoji:🎁", Color::White())->SetPreserveAspect(true);
    gift->AddComponent<Indicator>()->scaleMultiplier = 1.08f;
    AddLabel(*claim, "Text", {0.5f, 1}, {-70, -40}, {440, 80}, 34, Color::White(), "یک پیشنهاد ویژه امروز منتظرته!");
    panel->claimPanel = claim;
    // The button is a child of the row and not of the claim panel, so the panel component has to
    // switch the two separately.
    panel->claimButton = AddLabelButton(row, "ClaimButton", {0.5f, 0}, {-70, 30}, {300, 80}, "button:pill",
                                        kOpenColor, "باز کن", 34, Color::White());

    Object* card = ShopCardTemplates::Single(row);
    // Only the anchor and position change; the card's own size is passed back in.
    card->Rect().Place({1, 0.5f}, {-20, 0}, card->Rect().SizeDelta());
    panel->offerWidget = card->GetComponent<ShopWidget>();

    Object* timer = AddChild(row, "TimerPanel", {0, 0.5f}, {40, 0}, {380, 90});
    AddImage(*timer, "button:pill", kTimerColor);
    Object* glass = AddChild(*timer, "Icon", {1, 0.5f}, {-16, 0}, {50, 50});
    AddImage(*glass, "emoji:⏳", Color::White())->SetPreserveAspect(true);
    panel->timerPanel = timer;
    // The countdown text also sits on the row beside the timer panel, while the caption below is
    // the timer panel's child and is hidden along with it.
    panel->timerText = AddLabel(row, "Timer", {0, 0.5f}, {60, 0}, {290, 70}, 34, Color::White());
    panel->timerText->SetSmallerUnitFirst(true);  // minutes before hours, as the countdown is built
    AddLabel(*timer, "Caption", {0.5f, 1}, {0, 54}, {380, 44}, 28, kInkColor, "فقط برای امروز");
    // This comes last: a refresh with the pool still unset would switch the row off again.
    row.SetActive(true);
    return panel;
}
