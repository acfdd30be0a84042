// The generator view's looks: the counter, the rest's overlay and countdown, the particles, the
// scale animations of a rest, the speed-up and the small feedback shakes.
#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/signal/Signal.h"
#include "engine/text/Format.h"
#include "engine/tween/RectTweens.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TextBase.h"
#include "game/board/GameSignals.h"
#include "game/board/generators/GeneratorItemController.h"
#include "game/board/items/GeneratorItemData.h"
#include "game/board/views/ItemShake.h"
#include "game/effects/generator/GeneratorCooldownEffect.h"
#include "game/effects/generator/GeneratorCooldownEffectConfig.h"

using lumi::Log;
using lumi::Vec2;
namespace Tweens = lumi::Tweens;

// Without a config the template's own looks stay as they are. The overlay and the countdown text
// are each optional and handled apart, so a template may carry just one of them.
void GeneratorItemController::ApplyVisualSettings() {
    if (!cooldownConfig)
        return;
    if (cooldownOverlay) {
        // An empty sprite name keeps the sprite the template came with; the colour is applied in
        // either case.
        if (!cooldownConfig->cooldownOverlaySprite.empty())
            cooldownOverlay->SetSprite(cooldownConfig->cooldownOverlaySprite);
        cooldownOverlay->SetColor(cooldownConfig->cooldownOverlayColor);
    }
    if (cooldownText) {
        cooldownText->SetColor(cooldownConfig->cooldownTextColor);
        cooldownText->SetFontSize(cooldownConfig->cooldownTextSize);
    }
}

void GeneratorItemController::UpdateParticleEffect() {
    if (!generatorParticleEffect)
        return;
    const GeneratorCooldownEffect* effect = CooldownEffect();
    // The particles are off only during a rest, so a view without a cooldown effect shows them as
    // well.
    generatorParticleEffect->SetActive(!(effect && effect->isOnCooldown));
}

// Everything drawn here is read afresh from the cooldown effect and nothing is accumulated, so it
// can be called after a change of state and again on each frame of a rest.
void GeneratorItemController::UpdateVisuals() {
    const GeneratorCooldownEffect* effect = CooldownEffect();
    if (!effect) {
        Log::Warning("UpdateVisuals called but cooldownEffect is null for " + generatorUniqueId);
        return;
    }
    if (generationCounterText) {
        generationCounterText->SetText(
            lumi::Format("{0}/{1}", effect->generationsCount, effect->MaxGenerationsBeforeCooldown()));
        // The counter and the countdown take turns: the counter is hidden for as long as the
        // effect rests.
        generationCounterText->GetObject().SetActive(!effect->isOnCooldown);
    }
    // The countdown text is handled further down, so without an overlay it is left untouched too.
    if (!cooldownOverlay) {
        Log::Warning("cooldownOverlay is null for " + generatorUniqueId);
        return;
    }
    lumi::Object* overlayHolder = cooldownOverlay->GetObject().Parent();
    if (!effect->isOnCooldown) {
        if (overlayHolder)
            overlayHolder->SetActive(false);
        if (cooldownText) {
            cooldownText->SetText("");
            cooldownText->GetObject().SetActive(false);
        }
        return;
    }
    const float remaining = effect->GetRemainingCooldownTime();
    if (overlayHolder)
        overlayHolder->SetActive(true);
    const float duration = effect->CooldownDuration();
    // The fill shrinks with the time left: 12 seconds left of a 30 second rest give 0.4. The test
    // keeps a rest of zero length from dividing by zero.
    cooldownOverlay->SetFillAmount(duration > 0 ? remaining / duration : 0);
    if (cooldownText) {
        // Rounding up keeps the last part of a second visible: 0.3 seconds left reads "1s", and
        // "0s" appears only once nothing is left.
        cooldownText->SetText(lumi::Format("{0}s", static_cast<int>(std::ceil(remaining))));
        cooldownText->GetObject().SetActive(true);
    }
}

// Brings the looks in line with whatever state the effect is in, for example after a saved state
// was put back.
void GeneratorItemController::CooldownRefresh() {
    const GeneratorCooldownEffect* effect = CooldownEffect();
    if (!effect)
        return;
    Log::Info(lumi::Format("Final cooldown state for {0}: OnCooldown={1}, Remaining={2}s", generatorUniqueId,
                           effect->isOnCooldown, effect->GetRemainingCooldownTime()));
    UpdateVisuals();
    UpdateParticleEffect();
    // A generator found in the middle of a rest also needs the scale of a resting one, which
    // OnCooldownStarted gives it.
    if (effect->isOnCooldown && cooldownConfig)
        OnCooldownStarted(cooldownConfig);
}

void GeneratorItemController::OnCooldownStarted(const GeneratorCooldownEffectConfig* config) {
    if (!config)
        return;
    Log::Info(lumi::Format("Generator started cooldown for {0} seconds", config->cooldownDuration));
    UpdateVisuals();
    UpdateParticleEffect();
    // Nothing here leads back to scale 1: the view keeps the start scale until a later animation,
    // such as the one in OnCooldownEnded, changes it.
    Tweens::Scale(Rect(), config->cooldownStartScale, config->scaleAnimationDuration)
        .SetEase(config->scaleEaseType);
}

void GeneratorItemController::OnCooldownEnded(const GeneratorCooldownEffectConfig* config) {
    if (!config)
        return;
    Log::Info("Generator cooldown ended");
    UpdateVisuals();
    UpdateParticleEffect();
    const float duration = config->scaleAnimationDuration;
    lumi::RectTransform& rect = Rect();
    // Two steps, the second at half the length: with a duration of 0.4 the view takes 0.4 to reach
    // the end scale and 0.2 more to settle at 1. The callback holds the rect by reference, so the
    // animation must not outlive the view.
    Tweens::Scale(rect, config->cooldownEndScale, duration)
        .SetEase(config->scaleEaseType)
        .OnComplete([&rect, duration] { Tweens::Scale(rect, 1.f, duration / 2); });
}

// ---- Speed-up ----

bool GeneratorItemController::CanSpeedUp() const {
    const GeneratorCooldownEffect* effect = CooldownEffect();
    return effect && effect->isOnCooldown && generatorData && generatorData->canSpeedUp;
}

// Gives the price whether or not a speed-up is possible now; CanSpeedUp answers that.
int GeneratorItemController::GetSpeedUpCost() const {
    return generatorData ? generatorData->speedUpGemCost : 0;
}

void GeneratorItemController::CompleteCooldownWithSpeedUp() {
    GeneratorCooldownEffect* effect = CooldownEffect();
    if (!effect)
        return;
    Log::Info("Speed up completed for generator at " + GetBoardPosition().ToString());
    // The rest has to end before the redraws below, as they read the effect's state. The signal
    // goes out last, so its listeners meet a generator that is already redrawn.
    effect->EndCooldown(*this);
    PlaySpeedUpEffect();
    UpdateVisuals();
    UpdateParticleEffect();
    lumi::Signals::Get<GameSignals::GeneratorCooldownCompleteSignal>().Dispatch(GetBoardPosition());
}

// ---- Feedback ----

void GeneratorItemController::PlayCooldownFeedback() {
    ShakeItem(Rect(), {5, 0}, 0.05f, 2);
}

void GeneratorItemController::PlayGeneratorCooldownFeedback() {
    ShakeItem(Rect(), {10, 0}, 0.1f, 3);
}

void GeneratorItemController::PlayGenerationEffect() {
    lumi::RectTransform& rect = Rect();
    // The way back starts from the completion of the way up, so the two never pull at the scale
    // together and it ends at 1.
    Tweens::Scale(rect, 1.2f, 0.2f).SetEase(lumi::Ease::OutQuart).OnComplete([&rect] {
        Tweens::Scale(rect, 1.f, 0.2f).SetEase(lumi::Ease::InQuart);
    });
}

void GeneratorItemController::PlaySpeedUpEffect() {
    // Running animations of this object are dropped first, so that an unfinished scale does not
    // work against the pop.
    lumi::Tween::KillAll(&GetObject());
    lumi::RectTransform& rect = Rect();
    Tweens::Scale(rect, 1.3f, 0.2f).SetEase(lumi::Ease::OutBack).OnComplete([&rect] {
        Tweens::Scale(rect, 1.f, 0.3f).SetEase(lumi::Ease::InOutBack);
    });
}
