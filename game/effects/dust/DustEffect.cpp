/*
 * Lays dust over an item: an overlay picture on top and, with a config, a grey material on the
 * item's image. RemoveEffect fades the overlay out but puts the former material back at once.
 * OnMergeAttempt is the path by which a matching item without dust clears it.
 */
#include "game/effects/dust/DustEffect.h"

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiTweens.h"
#include "game/board/items/ItemData.h"
#include "game/board/views/ItemControllerBase.h"
#include "game/effects/EffectOverlay.h"
#include "game/effects/dust/DustEffectConfig.h"

namespace {

std::string NameOf(const ItemControllerBase& item) {
    return item.GetItemData() ? item.GetItemData()->itemName : "(no item)";
}

}  // namespace

DustEffect::DustEffect(const DustEffectConfig* dustConfig) : ItemEffect("Dust"), config(dustConfig) {}

bool DustEffect::RequiresMergeToRemove() const {
    return config ? config->requiresMergeToRemove : requiresMergeToRemove;
}

const std::string& DustEffect::DustSprite() const {
    return config ? config->dustOverlaySprite : dustOverlaySprite;
}

lumi::Color DustEffect::DustColor() const {
    return config ? config->dustColor : dustColor;
}

void DustEffect::ApplyEffect(ItemControllerBase& item) {
    CreateDustOverlay(item);
    ApplyGrayscaleEffect(item);
}

void DustEffect::CreateDustOverlay(ItemControllerBase& item) {
    if (dustOverlay)
        return;
    dustOverlay =
        &EffectOverlay::Create(item.GetObject(), "DustOverlay", DustSprite(), DustColor())->GetObject();
}

void DustEffect::ApplyGrayscaleEffect(ItemControllerBase& item) {
    lumi::Image* image = item.ItemImage();
    // Only a config names the grey material.
    if (!image || !config)
        return;
    // An image without a material leaves originalMaterial empty, which RemoveEffect takes as the
    // sign to clear the material instead of restoring one.
    if (const lumi::Material* current = image->GetMaterial())
        originalMaterial = *current;
    lumi::Material grey(config->grayscaleMaterial);
    grayscaleAmount = config->grayscaleAmount;
    if (!image->Sprite().empty())
        grey.SetTexture("_MainTex", image->Sprite());
    grey.SetFloat("_GrayscaleAmount", grayscaleAmount);
    image->SetMaterial(grey);
    greyed = true;
}

void DustEffect::RemoveEffect(ItemControllerBase& item) {
    if (lumi::Object* overlay = dustOverlay.Get()) {
        // The tween outlives this call and possibly the effect, so its callback captures a Ref of
        // its own and nothing of the effect.
        lumi::Ref<lumi::Object> fading(overlay);
        auto* image = overlay->GetComponent<lumi::Image>();
        const float duration = config ? config->fadeOutDuration : 0.3f;
        auto destroy = [fading] { lumi::Object::Destroy(fading.Get()); };
        if (image)
            lumi::Tweens::Fade(*image, 0, duration)
                .SetEase(config ? config->fadeEaseType : lumi::Ease::OutQuart)
                .OnComplete(destroy);
        else
            destroy();
        dustOverlay.Reset();
    }
    // Without the greyed flag, an image that was left alone for lack of a config would lose its
    // material here.
    if (lumi::Image* image = item.ItemImage(); image && greyed) {
        if (originalMaterial)
            image->SetMaterial(*originalMaterial);
        else
            image->ClearMaterial();
    }
    originalMaterial.reset();
    greyed = false;
}

// Dust goes when both items share one definition and the other carries no dust; two dusty items of
// a kind leave each other as they are.
void DustEffect::OnMergeAttempt(ItemControllerBase& item, ItemControllerBase& other) {
    const bool sameKind = item.GetItemData() == other.GetItemData();
    if (!RequiresMergeToRemove() || other.GetEffect<DustEffect>() || !sameKind)
        return;
    // The removal may end this effect's life, so the lines after it use the two items and no
    // members.
    item.RemoveEffect(this);
    lumi::Log::Info("Dust cleared from " + NameOf(item) + "!");
    lumi::Log::Info("Dust cleared from " + NameOf(item) + " by clean " + NameOf(other) + "!");
}
