/*
 * Covers a board cell and locks the item in it until the cover is cleared. ApplyEffect finds the
 * cell, lays a picture on it, fades and locks the item, then registers the cover; RemoveEffect
 * undoes this and hands the picture to a closing animation. The cell, the item and the picture are
 * held as Refs, which read as null once their object is gone. Settings come from the config when
 * there is one, else from the effect's own fields.
 */
#include "game/effects/dust/DustCoverEffect.h"

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/tween/RectTweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiTweens.h"
#include "game/board/grid/BoardManager.h"
#include "game/board/grid/BoardSlot.h"
#include "game/board/items/ItemData.h"
#include "game/board/views/ItemControllerBase.h"
#include "game/effects/EffectOverlay.h"
#include "game/effects/dust/DustCoverEffectConfig.h"
#include "game/effects/dust/DustCoverManager.h"

namespace {

std::string NameOf(const ItemControllerBase& item) {
    return item.GetItemData() ? item.GetItemData()->itemName : "(no item)";
}

}  // namespace

DustCoverEffect::DustCoverEffect(const DustCoverEffectConfig* coverConfig)
    : ItemEffect("DustCover"), config(coverConfig) {}

DustCoverEffect::~DustCoverEffect() {
    // Dropped with its item, without being cleared: the picture on the cell goes too.
    lumi::Object::Destroy(dustCoverOverlay.Get());
}

bool DustCoverEffect::DimItemsInSlot() const {
    return config ? config->dimItemsInSlot : dimItemsInSlot;
}

bool DustCoverEffect::BlocksItemInteraction() const {
    return config ? config->blocksItemInteraction : blocksItemInteraction;
}

float DustCoverEffect::ItemDimAmount() const {
    return config ? config->itemDimAmount : itemDimAmount;
}

const std::string& DustCoverEffect::DustSprite() const {
    return config ? config->dustCoverSprite : dustCoverSprite;
}

lumi::Color DustCoverEffect::DustColor() const {
    return config ? config->dustCoverColor : dustCoverColor;
}

void DustCoverEffect::ApplyEffect(ItemControllerBase& item) {
    BoardManager* board = BoardManager::Instance();
    BoardSlot* cell = board ? board->GetSlot(item.GetBoardPosition()) : nullptr;
    if (!cell)
        return;
    // Kept so that RemoveEffect can unregister this cell without asking the item for its position
    // again.
    targetSlot = cell;
    CreateDustCoverOverlay(*cell);
    ApplyEffectToItem(item);
    DustCoverManager::RegisterDustCover(cell->GridPosition(), this);
}

void DustCoverEffect::CreateDustCoverOverlay(BoardSlot& cell) {
    // A picture already present is kept, so applying again adds no second one.
    if (dustCoverOverlay)
        return;
    const lumi::Color color = DustColor();
    // Starts fully transparent; the fade below then brings it to the configured alpha within half
    // a second.
    lumi::Image* image = EffectOverlay::Create(cell.GetObject(), "DustCoverOverlay", DustSprite(),
                                               {color.r, color.g, color.b, 0});
    dustCoverOverlay = &image->GetObject();
    lumi::Tweens::Fade(*image, color.a, 0.5f).SetEase(lumi::Ease::InOutQuart);
}

void DustCoverEffect::ApplyEffectToItem(ItemControllerBase& item) {
    affectedItem = &item;
    if (lumi::Image* image = item.ItemImage(); image && DimItemsInSlot())
        image->SetAlpha(ItemDimAmount());
    if (lumi::CanvasGroup* group = item.ItemCanvas(); group && BlocksItemInteraction())
        group->SetBlocksRaycasts(false);
    lumi::Log::Info("Applied dust cover effects to item: " + NameOf(item));
}

void DustCoverEffect::RemoveEffect(ItemControllerBase& item) {
    // The entry is dropped only while it still points to this cover, since another cover may have
    // been registered under the same cell in the meantime.
    if (BoardSlot* cell = targetSlot.Get();
        cell && DustCoverManager::GetDustCover(cell->GridPosition()) == this)
        DustCoverManager::UnregisterDustCover(cell->GridPosition());
    PlayDustClearAnimation();
    if (ItemControllerBase* faded = affectedItem.Get())
        RestoreItemAppearance(*faded);
    else
        RestoreItemAppearance(item);
}

// Sets full opacity and input rather than remembered values, whichever of the two
// ApplyEffectToItem changed.
void DustCoverEffect::RestoreItemAppearance(ItemControllerBase& item) {
    if (lumi::Image* image = item.ItemImage())
        image->SetAlpha(1);
    if (lumi::CanvasGroup* group = item.ItemCanvas())
        group->SetBlocksRaycasts(true);
    lumi::Log::Info("Restored appearance for item: " + NameOf(item));
}

// Letting go of the picture before the tweens start matters: the destructor destroys whatever
// dustCoverOverlay still refers to, which would cut the animation short.
void DustCoverEffect::PlayDustClearAnimation() {
    lumi::Object* picture = dustCoverOverlay.Get();
    if (!picture)
        return;
    // The animation owns the picture from here on: the effect is gone before it ends.
    dustCoverOverlay.Reset();
    lumi::Ref<lumi::Object> clearing(picture);
    auto destroy = [clearing] { lumi::Object::Destroy(clearing.Get()); };
    auto* image = picture->GetComponent<lumi::Image>();
    if (!image) {
        destroy();
        return;
    }
    // With 0.8 s the picture grows for 0.24 s while it fades and turns for the full 0.8 s.
    // Destruction hangs on the rotation, which lasts as long as the fade; shortening the rotation
    // alone would cut the fade off.
    const float duration = config ? config->clearAnimationDuration : 0.8f;
    lumi::Tweens::Scale(picture->Rect(), 1.1f, 0.3f * duration).SetEase(lumi::Ease::OutQuart);
    lumi::Tweens::Fade(*image, 0, duration).SetEase(config ? config->clearEaseType : lumi::Ease::OutCirc);
    lumi::Tweens::Rotate(picture->Rect(), 15, duration).SetEase(lumi::Ease::OutQuart).OnComplete(destroy);
}
