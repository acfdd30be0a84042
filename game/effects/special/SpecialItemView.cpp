/*
 * Gives the special items' views their shared behaviour. Pointer events are filtered here and
 * passed on to OnSecondTap and OnItemDropped. One group of helpers goes through the board to find
 * cells, spawn items and take them off. Another draws on the parts a template may have left out,
 * so each is tested before use. A colour pulse ends in Redraw, which lets the derived view's state
 * decide the final looks.
 */
#include "game/effects/special/SpecialItemView.h"

#include <algorithm>
#include <utility>

#include "engine/core/Object.h"
#include "engine/text/Format.h"
#include "engine/tween/RectTweens.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TextBase.h"
#include "game/board/grid/BoardManager.h"
#include "game/board/grid/BoardRings.h"
#include "game/board/grid/BoardView.h"
#include "game/board/items/ItemData.h"
#include "game/board/views/ItemShake.h"

namespace Tweens = lumi::Tweens;

void SpecialItemView::HandleClick(lumi::PointerEventData& /*event*/) {
    BoardManager* board = Board();
    BoardView* view = View();
    // SelectItem does the selecting, and its true result is what counts as the second tap. Without
    // a board or a view the tap does nothing.
    if (board && view && board->SelectItem(GetItemData(), view->GetGridPosition(Rect().Position())))
        OnSecondTap();
}

void SpecialItemView::HandleDrop(lumi::PointerEventData& event) {
    lumi::Object* dragged = event.dragged.Get();
    ItemControllerBase* item = dragged ? dragged->GetComponent<ItemControllerBase>() : nullptr;
    if (item && item != this)
        OnItemDropped(*item);
}

bool SpecialItemView::IsMachine(const ItemControllerBase& item) {
    const ItemData* data = item.GetItemData();
    if (!data)
        return false;
    // The flag is enough by itself; the kinds below catch machines whose data has it off. An item
    // without data is never a machine.
    if (data->isGenerator)
        return true;
    switch (BoardManager::KindOf(*data)) {
        case BoardManager::ViewKind::Generator:
        case BoardManager::ViewKind::LimitedGenerator:
        case BoardManager::ViewKind::TreasureChest:
        case BoardManager::ViewKind::Transmuter:
        case BoardManager::ViewKind::Garbage:
        case BoardManager::ViewKind::Market:
        case BoardManager::ViewKind::Home:
            return true;
        default:
            return false;
    }
}

void SpecialItemView::HandleDestroyed() {
    // Tweens on this object are stopped before the base class tears it down, so their callbacks do
    // not run later on a view that is gone.
    lumi::Tween::KillAll(&GetObject());
    ItemControllerBase::HandleDestroyed();
}

std::optional<GridPos> SpecialItemView::NearestEmptyCell() const {
    const BoardManager* board = Board();
    // No board gives the same empty result as a board with no free cell, so callers need one check
    // for both.
    return board ? BoardRings::NearestFree(*board, GetBoardPosition()) : std::nullopt;
}

ItemControllerBase* SpecialItemView::GiveOut(ItemData* item, GridPos cell) {
    BoardManager* board = Board();
    // The result is null without a board, so a caller has to test it before using the new item.
    return board ? board->SpawnItem(item, cell, Rect().Position()) : nullptr;
}

void SpecialItemView::TakeIn(ItemControllerBase& item) {
    // The drag ends first, so the item is back in its own cell when the board takes it off by its
    // board position.
    item.EndDrag();
    item.SetMerging(true);
    if (BoardManager* board = Board())
        board->TakeItemOff(item.GetBoardPosition());
}

void SpecialItemView::ShowPreview(const ItemData* item) {
    if (!preview)
        return;
    preview->SetSprite(item ? item->icon : "");
    preview->SetColor(item ? lumi::Color::White() : lumi::Color{1, 1, 1, 0.3f});
    if (previewFrame)
        previewFrame->SetActive(item != nullptr);
}

void SpecialItemView::ShowCountdown(float remaining, float fill) {
    if (timerOverlay) {
        if (lumi::Object* holder = timerOverlay->GetObject().Parent())
            holder->SetActive(true);
        // The fill is clamped, so a caller may pass a ratio slightly outside 0 to 1. The seconds
        // below are written as given, so 3 shows as 3.0.
        timerOverlay->SetFillAmount(std::clamp(fill, 0.f, 1.f));
    }
    if (timerText)
        timerText->SetText(lumi::Format("{0:F1}", remaining));
}

void SpecialItemView::HideCountdown() {
    if (timerOverlay) {
        // The parent is hidden, not just the ring, so whatever the template put beside the ring
        // under that parent goes with it.
        if (lumi::Object* holder = timerOverlay->GetObject().Parent())
            holder->SetActive(false);
    }
    if (timerText)
        timerText->SetText("");
}

void SpecialItemView::SetStatus(const std::string& text, lumi::Color color) {
    if (!statusText)
        return;
    statusText->SetText(text);
    statusText->SetColor(color);
}

void SpecialItemView::SetTint(lumi::Color color) {
    if (lumi::Image* image = ItemImage())
        image->SetColor(color);
}

void SpecialItemView::SetIdleParticles(bool shown) {
    if (idleParticles)
        idleParticles->SetActive(shown);
}

void SpecialItemView::StyleCountdown(lumi::Color textColor, int textSize, lumi::Color ringColor,
                                     const std::string& ringSprite) {
    if (timerText) {
        timerText->SetColor(textColor);
        timerText->SetFontSize(textSize);
    }
    if (timerOverlay) {
        if (!ringSprite.empty())
            timerOverlay->SetSprite(ringSprite);
        timerOverlay->SetColor(ringColor);
    }
}

void SpecialItemView::PlayRefusal() {
    Shake({10, 0}, 0.1f, 2);
    // The fraction is plain t, so the picture is fully red only at the end of the 0.3 s; Redraw
    // then brings its normal colour back at once.
    ColourPulse({1, 0, 0, 1}, 0.3f, [](float t) { return t; });
}

void SpecialItemView::Shake(lumi::Vec2 offset, float duration, int roundTrips) {
    ShakeItem(Rect(), offset, duration, roundTrips);
}

void SpecialItemView::Pulse(float scale, float duration, lumi::Ease ease, float backDuration) {
    lumi::RectTransform& rect = Rect();
    // The way back starts only once the way up is complete, so the two scale tweens do not
    // compete. Whatever the scale was before, it ends at 1. The callback refers to the transform
    // itself, which has to live until then, while backDuration is copied because this call has
    // returned by that time.
    Tweens::Scale(rect, scale, duration).SetEase(ease).OnComplete([&rect, backDuration] {
        Tweens::Scale(rect, 1.f, backDuration);
    });
}

void SpecialItemView::ColourPulse(lumi::Color target, float duration, std::function<float(float)> fraction) {
    lumi::Image* image = ItemImage();
    if (!image)
        return;
    // The start colour is taken once, now. Halfway through a linear pulse from white to red, the
    // picture is at {1, 0.5, 0.5}. A fraction that rises and falls again gives a pulse there and
    // back, and results outside 0 to 1 are clamped.
    const lumi::Color from = image->GetColor();
    lumi::Ref<lumi::Image> picture(image);
    lumi::Ref<SpecialItemView> self(this);
    lumi::Tween::Value<float>(0.f, 1.f, duration,
                              [picture, from, target, fraction = std::move(fraction)](float t) {
                                  if (picture)
                                      picture->SetColor(
                                          lumi::Color::Lerp(from, target, std::clamp(fraction(t), 0.f, 1.f)));
                              })
        .SetTarget(&GetObject())
        .OnComplete([self] {
            // The tween does not put the start colour back itself. Redraw picks the colour from
            // the current state, which may have changed during the pulse.
            if (self)
                self->Redraw();
        });
}
