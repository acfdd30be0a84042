#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/tween/Ease.h"
#include "engine/ui/PointerEvents.h"
#include "game/board/views/ItemControllerBase.h"

namespace lumi {
class Image;
class Object;
class TextBase;
}  // namespace lumi

// What the special items' views (transmuter, garbage bin, market stall, home, treasure chest)
// share: a tap that selects and a second tap that acts, items dropped on them, the nearest free
// cell for what they give out, and the parts their templates build (a status badge, a countdown
// ring with its seconds, a preview of the held item, idle sparkles) with the small motions that
// answer the player.
class SpecialItemView : public ItemControllerBase, public lumi::IPointerClickHandler, public lumi::IDropHandler {
public:
    // Set by the template; each may be missing.
    lumi::Ref<lumi::TextBase> statusText;
    lumi::Ref<lumi::Image> timerOverlay;  // radial fill; its parent is shown only while counting down
    lumi::Ref<lumi::TextBase> timerText;
    lumi::Ref<lumi::Image> preview;        // the held item's picture
    lumi::Ref<lumi::Object> previewFrame;  // shown with the picture
    lumi::Ref<lumi::Object> idleParticles;

    // A tap on the item: the first selects it, a tap on the selected item runs OnSecondTap.
    virtual void HandleClick(lumi::PointerEventData& event);
    // An item released over this one: OnItemDropped with it (never with this item itself).
    virtual void HandleDrop(lumi::PointerEventData& event);

    // Whether the item is one of the board's machines: a generator of any kind (treasure chests
    // and transmuters count as generators), a garbage bin, a market stall or a home.
    static bool IsMachine(const ItemControllerBase& item);

protected:
    virtual void OnSecondTap() {}
    virtual void OnItemDropped(ItemControllerBase& /*item*/) {}
    void HandleDestroyed() override;

    // The first free cell by ring distance from this item (left, above, below, right first).
    std::optional<GridPos> NearestEmptyCell() const;
    // A new item on that cell, flying in from this item (a use of energy, as every spawn with an
    // origin is).
    ItemControllerBase* GiveOut(ItemData* item, GridPos cell);
    // Takes a dropped item off the board: it is seated back in its cell and shrinks out there.
    void TakeIn(ItemControllerBase& item);

    // The held item's picture at full colour, or an empty faded frame without one.
    void ShowPreview(const ItemData* item);
    // The countdown ring filled to `fill` with the seconds left (one decimal), or hidden.
    void ShowCountdown(float remaining, float fill);
    void HideCountdown();
    void SetStatus(const std::string& text, lumi::Color color);
    void SetTint(lumi::Color color);
    void SetIdleParticles(bool shown);
    // The countdown's text colour and size and the ring's tint (and picture, when one is given).
    void StyleCountdown(lumi::Color textColor, int textSize, lumi::Color ringColor,
                        const std::string& ringSprite = "");

    // Motions on the item's own object.
    void Shake(lumi::Vec2 offset, float duration, int roundTrips);
    // Up to `scale` in `duration` with the ease, then back to 1 in `backDuration`.
    void Pulse(float scale, float duration, lumi::Ease ease, float backDuration);
    // The picture's colour moved towards `target` by fraction(t) as t runs from 0 to 1, then
    // redrawn with Redraw.
    void ColourPulse(lumi::Color target, float duration, std::function<float(float)> fraction);
    // The red shake of a refused drop.
    void PlayRefusal();
    // Draws the item's state; run after every change.
    virtual void Redraw() {}

private:
    void OnPointerClick(lumi::PointerEventData& event) final { HandleClick(event); }
    void OnDrop(lumi::PointerEventData& event) final { HandleDrop(event); }
};
