#pragma once

#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace lumi {
class Image;
}  // namespace lumi

// Makes the speaker's picture breathe: every frame it writes three numbers into the picture's
// "breathing" material, which the renderer reads as a vertical stretch ("_BreathScale", 1 at
// rest), a lean in degrees about the pivot ("_BendRotation") and the pivot's height
// as a share of the picture ("_BendPivotY"). Sums of slow sines, with a per-picture random phase,
// pace and depth, and a variation that drifts every few seconds, keep two pictures from moving
// alike. A mood changes only the preset values, never the clock.
class AvatarBreathing : public lumi::Component {
public:
    enum class BreathingState { Calm = 0, Excited = 1, Sad = 2, Happy = 3 };

    float primarySpeed = 1.5f;
    float primaryAmount = 0.05f;
    float secondarySpeed = 0.7f;
    float secondaryAmount = 0.015f;
    float bendSpeed = 1.2f;
    float bendMin = -12;
    float bendMax = 12;
    float pivotSpeed = 0.3f;
    float pivotBase = 0.5f;
    float pivotRange = 0.08f;
    float microSpeed1 = 2.3f;
    float microAmount1 = 0.008f;
    float microSpeed2 = 3.7f;
    float microAmount2 = 0.005f;
    bool enableRandomVariation = true;
    float variationChangeInterval = 3;
    float maxVariation = 0.2f;
    bool useRandomOffsets = true;
    float timeOffsetRange = 10;
    float speedVariation = 0.2f;
    float amountVariation = 0.2f;

    void SetBreathingState(BreathingState state);
    BreathingState State() const { return state_; }

    // The mood a picture's name carries, ignoring case: "sad", else "happy", else "excited"
    // anywhere in the name; Calm otherwise.
    static BreathingState MoodForPicture(std::string_view pictureName);

    static constexpr const char* kMaterialEffect = "breathing";

protected:
    void Start() override;
    void Update() override;

private:
    lumi::Ref<lumi::Image> avatarImage;
    BreathingState state_ = BreathingState::Calm;
    float time = 0;
    float variationTime = 0;
    float currentVariation = 1;
    float targetVariation = 1;
    float timeOffset = 0;
    float speedMultiplier = 1;
    float amountMultiplier = 1;
};
