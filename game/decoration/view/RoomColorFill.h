#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/signal/Event.h"
#include "game/board/audio/AudioID.h"

namespace lumi {
class Image;
}

// Colours a room picture: the image on this object shows the grey picture with the colour picture
// revealed through the mask up to the fill level (0 all grey, 255 all colour), through the
// renderer's "reveal" material (its _Progress is the level / 255). A fill animates the level to a
// target over `transitionDuration`, eased in and out; a rising fill plays the colour effects once,
// `effectDelay` of the way in. One fill runs at a time: a new one, CompleteInstantly, or the
// picture going out of view stops it, and a stopped fill never runs its completion but raises
// OnFillCancelled instead.
class RoomColorFill : public lumi::Component {
public:
    static constexpr float kMaxProgress = 255;

    std::string whiteRoomTexture;  // sprite names
    std::string colorRoomTexture;
    std::string maskTexture;
    float transitionDuration = 2;
    float splashIntensity = 1;
    float noiseScale = 8;
    float lineThickness = 0.8f;
    float lineDensity = 1.5f;
    std::string colorizeEffect;  // particle effect name; "" for none
    std::optional<AudioID> colorizeSound = AudioID::PopReward;
    float effectDelay = 0.3f;
    float currentProgress = 0;
    bool effectsPlayed = false;

    void SetProgress(float target, std::function<void()> onComplete = {});
    void AddProgress(float amount);
    void ColorizeUpToGrayscale(float value) { SetProgress(value); }
    void ColorizeNextObject(const std::vector<float>& thresholds);
    void ColorizeObjectByIndex(int index, const std::vector<float>& thresholds);
    void ResetProgress() { SetProgress(0); }
    // Stops a running fill and turns the picture grey at once.
    void CompleteInstantly();
    void SetSplashIntensity(float value);
    void SetNoiseScale(float value);
    void SetLineThickness(float value);
    void SetLineDensity(float value);
    float GetCurrentProgress() const { return currentProgress; }
    bool IsFilling() const { return static_cast<bool>(fill_); }
    void PlayEffects();

    // A fill with a completion was stopped before its end.
    lumi::Event<> OnFillCancelled;

protected:
    void Awake() override;
    void Start() override;
    void OnDisable() override;

private:
    lumi::Routine Fill(float target, std::function<void()> onComplete);
    void StopFill();
    void WriteProgress();
    void WriteProperties();

    lumi::Ref<lumi::Image> image_;
    lumi::RoutineHandle fill_;
    bool fillHasCompletion_ = false;
};
