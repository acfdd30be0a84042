/*
 * Builds an overlay as a new child on every call and returns its image, through which the caller
 * can later animate or destroy it; nothing is reused or tracked here.
 */
#include "game/effects/EffectOverlay.h"

#include "engine/core/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/scene/UiBuilders.h"

lumi::Image* EffectOverlay::Create(lumi::Object& parent, const std::string& name, const std::string& sprite,
                                   lumi::Color color) {
    lumi::Object* overlay = parent.CreateChild(name);
    overlay->Rect().Stretch();
    overlay->Rect().SetLocalScale({1, 1});
    overlay->SetAsLastSibling();
    return AddImage(*overlay, sprite, color);
}
