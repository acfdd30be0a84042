/*
 * Drives the breathing by combining a mood's preset with random values of the picture's own. Start
 * finds the image and draws those values; Update then advances the clock and writes the result to
 * the material. SetBreathingState changes only preset fields that Update reads afresh, so a mood
 * may be set before or after Start.
 */
#include "game/orders/dialogue/AvatarBreathing.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <string>

#include "engine/clock/Random.h"
#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/Material.h"

using lumi::Random;

namespace {

bool ContainsIgnoringCase(std::string_view text, std::string_view word) {
    // tolower is undefined for a negative char, hence the cast to unsigned char.
    auto lower = [](char c) { return static_cast<char>(std::tolower(static_cast<unsigned char>(c))); };
    return std::search(text.begin(), text.end(), word.begin(), word.end(),
                       [&](char a, char b) { return lower(a) == lower(b); }) != text.end();
}

}  // namespace

AvatarBreathing::BreathingState AvatarBreathing::MoodForPicture(std::string_view pictureName) {
    if (ContainsIgnoringCase(pictureName, "sad"))
        return BreathingState::Sad;
    if (ContainsIgnoringCase(pictureName, "happy"))
        return BreathingState::Happy;
    if (ContainsIgnoringCase(pictureName, "excited"))
        return BreathingState::Excited;
    return BreathingState::Calm;
}

// Speeds are radians per second before the picture's own pace: Calm's 1.2 makes a breath of about
// 5.2 seconds, Excited's 2.5 one of about 2.5 seconds.
void AvatarBreathing::SetBreathingState(BreathingState state) {
    state_ = state;
    primaryAmount = 0.03f;
    switch (state) {
        case BreathingState::Calm:
            primarySpeed = 1.2f;
            bendMin = -5;
            bendMax = 5;
            break;
        case BreathingState::Excited:
            primarySpeed = 2.5f;
            bendMin = -6;
            bendMax = 6;
            pivotRange = 0.12f;
            break;
        case BreathingState::Sad:
            primarySpeed = 0.8f;
            bendMin = -3;
            bendMax = 3;
            pivotSpeed = 0.2f;
            break;
        case BreathingState::Happy:
            primarySpeed = 0.8f;
            bendMin = -5;
            bendMax = 5;
            pivotSpeed = 0.2f;
            break;
    }
}

void AvatarBreathing::Start() {
    avatarImage = GetObject().GetComponent<lumi::Image>();
    if (lumi::Image* image = avatarImage.Get(); image && !image->GetMaterial())
        image->SetMaterial(lumi::Material(kMaterialEffect));
    if (useRandomOffsets) {
        timeOffset = Random::Range(0.f, timeOffsetRange);
        time = timeOffset;
        speedMultiplier = Random::Range(1 - speedVariation, 1 + speedVariation);
        amountMultiplier = Random::Range(1 - amountVariation, 1 + amountVariation);
        pivotBase = Random::Range(0.4f, 0.6f);
        // Scaled in place, unlike the other values, so running this twice would scale twice.
        microSpeed1 *= Random::Range(0.8f, 1.2f);
        microSpeed2 *= Random::Range(0.8f, 1.2f);
    }
    if (enableRandomVariation) {
        currentVariation = Random::Range(1 - maxVariation, 1 + maxVariation);
        targetVariation = Random::Range(1 - maxVariation, 1 + maxVariation);
    }
}

void AvatarBreathing::Update() {
    lumi::Image* image = avatarImage.Get();
    lumi::Material* material = image ? image->GetMaterial() : nullptr;
    if (!material)
        return;
    const float dt = lumi::Time::DeltaTime();
    time += dt;
    variationTime += dt;
    if (enableRandomVariation && variationTime >= variationChangeInterval) {
        variationTime = 0;
        targetVariation = Random::Range(1 - maxVariation, 1 + maxVariation);
    }
    // Closes a share of the gap each frame, 4% at a dt of 0.02. The clamp keeps a frame longer
    // than half a second from overshooting the target.
    currentVariation += (targetVariation - currentVariation) * std::clamp(2 * dt, 0.f, 1.f);

    const float t = time, s = speedMultiplier, a = amountMultiplier, v = currentVariation;
    // With Calm's 0.03 and the default smaller waves the sum stays within 0.058; times 1.2 and 1.2
    // at most that is 0.084, so the scale stays between about 0.92 and 1.08.
    const float breath =
        primaryAmount * std::sin(t * s * primarySpeed) + secondaryAmount * std::cos(t * s * secondarySpeed) +
        microAmount1 * std::sin(t * s * microSpeed1) + microAmount2 * std::cos(t * s * microSpeed2);
    material->SetFloat("_BreathScale", 1 + v * a * breath);
    // Maps the cosine from -1..1 to 0..1, so Calm leans from -5 through 0 to 5 degrees, times the
    // variation.
    const float swing = std::clamp((std::cos(s * bendSpeed * t * 0.8f) + 1) * 0.5f, 0.f, 1.f);
    material->SetFloat("_BendRotation", v * (bendMin + (bendMax - bendMin) * swing));
    // By default the pivot wanders 0.04 about a base of 0.4 to 0.6, so the clamp matters only for
    // larger tuned ranges.
    material->SetFloat("_BendPivotY",
                       std::clamp(pivotBase + std::sin(t * s * pivotSpeed) * pivotRange * 0.5f, 0.2f, 0.8f));
}
