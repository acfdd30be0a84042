/*
 * Moves a room picture's fill level and writes it to the image's material. Requests for a new
 * level end in SetProgress, which stops the running fill and starts the Fill routine; that routine
 * updates currentProgress frame by frame and then runs the completion. fill_ and
 * fillHasCompletion_ record whether a fill runs and whether someone waits for it, so StopFill
 * knows when to raise OnFillCancelled. The look settings go to the material through
 * WriteProperties, which needs the material set up in Awake.
 */
#include "game/decoration/view/RoomColorFill.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/routine/Routine.h"
#include "engine/routine/Waits.h"
#include "engine/ui/Image.h"
#include "engine/ui/Material.h"
#include "game/board/audio/AudioManager.h"
#include "game/effects/particles/EffectManager.h"

namespace {

constexpr const char* kRevealEffect = "reveal";

// The ease-in-out curve from (0, 0) to (1, 1).
float EaseInOut(float t) {
    // Clamped because the last frame usually overshoots 1. A quarter of the way in, the curve
    // gives 0.0625 * 2.5 = 0.156; halfway it gives 0.5.
    t = lumi::Clamp01(t);
    return t * t * (3 - 2 * t);
}

float ClampLevel(float level) {
    return std::clamp(level, 0.f, RoomColorFill::kMaxProgress);
}

}  // namespace

void RoomColorFill::Awake() {
    image_ = GetObject().GetComponent<lumi::Image>();
    if (!image_) {
        lumi::Log::Error("[RoomColorFill] No image on " + GetObject().Name() + "; the room shows no colour");
        return;
    }
    // The material has to be in place before WriteProperties, which writes into it.
    image_->SetMaterial(lumi::Material(kRevealEffect));
    currentProgress = 0;
    WriteProperties();
}

void RoomColorFill::Start() {
    if (image_ && !whiteRoomTexture.empty())
        image_->SetSprite(whiteRoomTexture);
    // Written again so that fields filled in between Awake and Start reach the material.
    WriteProperties();
}

void RoomColorFill::OnDisable() {
    StopFill();
}

void RoomColorFill::WriteProperties() {
    lumi::Material* material = image_ ? image_->GetMaterial() : nullptr;
    if (!material)
        return;
    // An empty name leaves the material's texture as it is.
    if (!colorRoomTexture.empty())
        material->SetTexture("_RevealTex", colorRoomTexture);
    if (!maskTexture.empty())
        material->SetTexture("_MaskTex", maskTexture);
    material->SetFloat("_SplashIntensity", splashIntensity);
    material->SetFloat("_NoiseScale", noiseScale);
    material->SetFloat("_LineThickness", lineThickness);
    material->SetFloat("_LineDensity", lineDensity);
    WriteProgress();
}

void RoomColorFill::WriteProgress() {
    if (lumi::Material* material = image_ ? image_->GetMaterial() : nullptr)
        material->SetFloat("_Progress", currentProgress / kMaxProgress);
}

void RoomColorFill::StopFill() {
    if (!fill_)
        return;
    StopRoutine(fill_);
    // The handle and the flag are cleared before the event, so a handler sees IsFilling as false
    // and a nested stop raises nothing twice.
    fill_ = {};
    if (fillHasCompletion_) {
        fillHasCompletion_ = false;
        OnFillCancelled.Invoke();
    }
}

void RoomColorFill::SetProgress(float target, std::function<void()> onComplete) {
    StopFill();
    effectsPlayed = false;
    // Read before the move below empties onComplete.
    fillHasCompletion_ = static_cast<bool>(onComplete);
    fill_ = StartRoutine(Fill(ClampLevel(target), std::move(onComplete)));
}

void RoomColorFill::AddProgress(float amount) {
    // Adds to the level reached so far, not to a running fill's target: at 60 on the way to 120,
    // adding 30 makes the new target 90.
    SetProgress(ClampLevel(currentProgress + amount));
}

void RoomColorFill::ColorizeNextObject(const std::vector<float>& thresholds) {
    if (thresholds.empty()) {
        lumi::Log::Warning("No grayscale thresholds provided!");
        return;
    }
    // Takes the first larger entry in list order, so the thresholds must be ascending. With 50,
    // 120 and 200, level 120 leads to 200, and level 200 leads to full colour.
    auto next =
        std::find_if(thresholds.begin(), thresholds.end(), [this](float t) { return t > currentProgress; });
    SetProgress(next != thresholds.end() ? *next : kMaxProgress);
}

void RoomColorFill::ColorizeObjectByIndex(int index, const std::vector<float>& thresholds) {
    if (thresholds.empty()) {
        lumi::Log::Warning("No grayscale thresholds provided!");
        return;
    }
    // Out-of-range indexes go to the nearest end: with three entries, -1 uses the first and 7 the
    // last.
    SetProgress(thresholds[std::clamp(index, 0, static_cast<int>(thresholds.size()) - 1)]);
}

void RoomColorFill::CompleteInstantly() {
    // Stopped first, or the routine would write its own level over the zero on its next step.
    StopFill();
    currentProgress = 0;
    WriteProgress();
}

void RoomColorFill::SetSplashIntensity(float value) {
    // This setter and the three below limit their value; writing the public fields directly does
    // not, and reaches the material only at the next WriteProperties.
    splashIntensity = std::clamp(value, 0.f, 2.f);
    WriteProperties();
}

void RoomColorFill::SetNoiseScale(float value) {
    noiseScale = std::clamp(value, 1.f, 20.f);
    WriteProperties();
}

void RoomColorFill::SetLineThickness(float value) {
    lineThickness = std::clamp(value, 0.1f, 2.f);
    WriteProperties();
}

void RoomColorFill::SetLineDensity(float value) {
    lineDensity = std::clamp(value, 0.1f, 3.f);
    WriteProperties();
}

void RoomColorFill::PlayEffects() {
    if (!colorizeEffect.empty())
        EffectManager::Burst(colorizeEffect, GetObject());
    if (colorizeSound)
        if (AudioManager* audio = AudioManager::Instance())
            audio->PlaySFX(*colorizeSound);
}

lumi::Routine RoomColorFill::Fill(float target, std::function<void()> onComplete) {
    const float start = currentProgress;
    float elapsed = 0;
    while (elapsed < transitionDuration) {
        elapsed += lumi::Time::DeltaTime();
        const float t = transitionDuration > 0 ? elapsed / transitionDuration : 1;
        currentProgress = start + (target - start) * EaseInOut(t);
        WriteProgress();
        // With the defaults this comes just after 0.6 of the 2 seconds. A long frame that jumps
        // past the delay still triggers it, and a falling or level fill stays silent.
        if (!effectsPlayed && t > effectDelay && target > start) {
            PlayEffects();
            effectsPlayed = true;
        }
        co_await lumi::NextFrame();
    }
    // Lands exactly on the target despite float rounding; ColorizeNextObject would otherwise pick
    // the same threshold again.
    currentProgress = target;
    WriteProgress();
    // Cleared before the completion runs, so a completion that starts another fill neither counts
    // as a cancellation nor has its new handle wiped.
    fill_ = {};
    fillHasCompletion_ = false;
    if (onComplete)
        onComplete();
}
