/*
 * Runs the ice on an item from freeze to thaw. ApplyEffect saves the item's colour, lays the ice
 * picture, tints the item and plays the freeze. Merges with a twin then use up the turns:
 * OnMergeAttempt counts them down on the item itself, while CarryToMergeResult builds the ice for
 * the merged item. RemoveEffect starts the thaw, which gives back the colour saved at the start.
 */
#include "game/effects/frozen/FrozenEffect.h"

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/text/Format.h"
#include "engine/tween/LoopType.h"
#include "engine/tween/RectTweens.h"
#include "engine/tween/Tween.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiTweens.h"
#include "game/board/audio/AudioManager.h"
#include "game/board/items/ItemData.h"
#include "game/board/views/ItemControllerBase.h"
#include "game/effects/EffectOverlay.h"
#include "game/effects/frozen/FrozenEffectConfig.h"

using lumi::Log;
using lumi::Vec2;
namespace Tweens = lumi::Tweens;

namespace {

std::string NameOf(const ItemControllerBase& item) {
    return item.GetItemData() ? item.GetItemData()->itemName : "(no item)";
}

}  // namespace

FrozenEffect::FrozenEffect(const FrozenEffectConfig* frozenConfig)
    : ItemEffect("Frozen"), config(frozenConfig) {}

// While a config is set, the getters from here on ignore the effect's own fields. They ask the
// config on each call, so it must outlive the effect.
int FrozenEffect::TurnsToUnfreeze() const {
    return config ? config->turnsToUnfreeze : turnsToUnfreeze;
}

bool FrozenEffect::BlocksDrag() const {
    return config ? config->blocksDragging : blocksDragging;
}

bool FrozenEffect::RequiresMergeToUnfreeze() const {
    return config ? config->requiresMergeToUnfreeze : requiresMergeToUnfreeze;
}

const std::string& FrozenEffect::FrozenSprite() const {
    return config ? config->frozenOverlaySprite : frozenOverlaySprite;
}

lumi::Color FrozenEffect::FrozenTint() const {
    return config ? config->frozenTintColor : frozenTintColor;
}

lumi::Color FrozenEffect::ItemTint() const {
    return config ? config->originalItemTint : originalItemTint;
}

// ---- Effect hooks ----

void FrozenEffect::ApplyEffect(ItemControllerBase& item) {
    lumi::Image* image = item.ItemImage();
    // The colour is saved before the tint goes on; the other way round, the thaw would give the
    // item back its frozen tint.
    if (image)
        originalColor = image->GetColor();
    CreateFrozenOverlay(item);
    if (image)
        image->SetColor(ItemTint());
    // Only a count of 0 is filled up, so turns restored or carried over before this call stay: 2
    // left stays 2.
    if (currentTurns == 0)
        currentTurns = TurnsToUnfreeze();
    PlayFreezeAnimation(item);
}

void FrozenEffect::CreateFrozenOverlay(ItemControllerBase& item) {
    // A second call adds no second picture, and without a sprite the ice shows only as the tint.
    if (frozenOverlay || FrozenSprite().empty())
        return;
    frozenOverlay =
        &EffectOverlay::Create(item.GetObject(), "FrozenOverlay", FrozenSprite(), FrozenTint())->GetObject();
}

void FrozenEffect::RemoveEffect(ItemControllerBase& item) {
    PlayUnfreezeAnimation(item);
}

void FrozenEffect::OnMergeAttempt(ItemControllerBase& item, ItemControllerBase& other) {
    if (!RequiresMergeToUnfreeze() || item.GetItemData() != other.GetItemData())
        return;
    // With 3 turns, the first two twins leave 2 and 1, and the third brings 0 and goes on to
    // remove the ice.
    --currentTurns;
    Log::Info(lumi::Format("Frozen effect: {0} turns remaining to unfreeze {1}", currentTurns, NameOf(item)));
    if (currentTurns > 0)
        return;
    // The log line after this reads only the item, none of the effect's fields.
    item.RemoveEffect(this);
    Log::Info("Ice shattered! " + NameOf(item) + " is now unfrozen!");
}

std::unique_ptr<ItemEffect> FrozenEffect::CarryToMergeResult(const ItemControllerBase& item,
                                                             const ItemControllerBase& partner) const {
    // Works on a copy and leaves this effect's count alone: 3 turns carry over as 2, while 1 turn
    // gives 0 and so no ice.
    const int turnsLeft = currentTurns - 1;
    if (item.GetItemData() != partner.GetItemData() || turnsLeft <= 0)
        return nullptr;
    auto carried = std::make_unique<FrozenEffect>(config);
    // The own values go along so that ice without a config keeps its settings. The saved colour
    // and the picture stay behind, since ApplyEffect sets them anew for the item it is given.
    carried->frozenOverlaySprite = frozenOverlaySprite;
    carried->frozenTintColor = frozenTintColor;
    carried->originalItemTint = originalItemTint;
    carried->turnsToUnfreeze = turnsToUnfreeze;
    carried->blocksDragging = blocksDragging;
    carried->requiresMergeToUnfreeze = requiresMergeToUnfreeze;
    carried->currentTurns = turnsLeft;
    return carried;
}

// ---- Animations ----

void FrozenEffect::PlayFreezeAnimation(ItemControllerBase& item) {
    const float duration = config ? config->freezeAnimationDuration : 0.5f;
    const lumi::Ease ease = config ? config->freezeEaseType : lumi::Ease::OutQuart;
    // Whatever the item was doing (even flying in from its generator), it now sits in its cell.
    item.SnapIntoCell();
    lumi::RectTransform& rect = item.Rect();
    // The two steps share the duration: at 0.5 seconds, the item shrinks for 0.15 and grows back
    // for 0.35.
    Tweens::Scale(rect, 0.9f, 0.3f * duration)
        .SetEase(lumi::Ease::OutQuart)
        .OnComplete([&rect, duration, ease] { Tweens::Scale(rect, 1.f, 0.7f * duration).SetEase(ease); });
    // The shake has its own pace, 0.08 seconds a swing, whatever the config's duration.
    lumi::Tween::Value<float>(-2.f, 2.f, 0.08f,
                              [&rect](float x) {
                                  rect.SetLocalPosition({x, 0});
                              })
        .SetEase(lumi::Ease::InOutSine)
        .SetLoops(3, lumi::LoopType::Yoyo)
        .SetTarget(&item.GetObject())
        .OnComplete([&rect] {
            // The swings run between -2 and 2, so the item has to be put back to the middle at the
            // end.
            rect.SetLocalPosition({0, 0});
        });
}

void FrozenEffect::PlayUnfreezeAnimation(ItemControllerBase& item) {
    const float duration = config ? config->unfreezeAnimationDuration : 0.4f;
    lumi::Object* picture = frozenOverlay.Get();
    // The effect lets go of the picture at once, so ice applied again during the thaw gets a new
    // one; the local pointer still serves the fade.
    frozenOverlay.Reset();
    if (lumi::Image* iceImage = picture ? picture->GetComponent<lumi::Image>() : nullptr)
        Tweens::Fade(*iceImage, 0, duration).SetEase(config ? config->unfreezeEaseType : lumi::Ease::OutBack);
    if (AudioManager* audio = AudioManager::Instance())
        audio->PlaySFX(AudioID::IceBreak);

    // The thaw outlives the effect: it keeps what it needs to put the item back.
    lumi::Ref<lumi::Object> ice(picture);
    lumi::Ref<lumi::Image> itemImage(item.ItemImage());
    lumi::Ref<lumi::CanvasGroup> group(item.ItemCanvas());
    const lumi::Color colour = originalColor;
    auto thawed = [ice, itemImage, group, colour] {
        lumi::Object::Destroy(ice.Get());
        // A Ref turns null when its object is destroyed, so an image or group that went away
        // during the thaw is skipped.
        if (itemImage)
            itemImage->SetColor(colour);
        if (group)
            group->SetBlocksRaycasts(true);
    };
    lumi::RectTransform& rect = item.Rect();
    // Half the time to swell and half to settle: 0.2 seconds each at 0.4. The clean-up hangs on
    // the second step, so the picture stays until the item is back at full size.
    Tweens::Scale(rect, 1.1f, 0.5f * duration)
        .SetEase(lumi::Ease::OutQuart)
        .OnComplete([&rect, duration, thawed] {
            Tweens::Scale(rect, 1.f, 0.5f * duration).SetEase(lumi::Ease::OutQuart).OnComplete(thawed);
        });
}
