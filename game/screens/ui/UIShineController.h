#pragma once

#include <functional>
#include <optional>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"
#include "engine/ui/Material.h"

namespace lumi {
class Graphic;
}

// A bright band that sweeps across the element's graphic, through a "shine" material of the
// graphic's own (the material the graphic had is put back when this goes). The band's place
// "_ShineLocation" runs from -1 to 2 along animationCurve, so it starts and ends off the picture.
// Set the fields before the element first shows: an enabled controller sweeps at once when
// playOnEnable is set.
class UIShineController : public lumi::Component {
public:
    lumi::Color shineColor{1, 1, 1, 0.5f};
    float shineWidth = 0.1f;
    float shineAngle = 45;
    float shineSoftness = 0.05f;
    bool playOnEnable = true;
    float duration = 1;
    float delay = 0;
    bool loop = false;
    float loopDelay = 2;
    // Eases in and out from (0, 0) to (1, 1).
    std::function<float(float)> animationCurve = [](float t) { return t * t * (3 - 2 * t); };

    // Restarts the sweep.
    void PlayShine();
    // Stops it with the band off the picture, at -1.
    void StopShine();
    // Stores and writes each value given.
    void UpdateShineProperties(std::optional<lumi::Color> color = {}, std::optional<float> width = {},
                               std::optional<float> angle = {}, std::optional<float> softness = {});

    // The band's place now (-1 without a graphic).
    float ShineLocation() const;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;

private:
    lumi::Routine Sweep();
    void WriteProperties();
    void SetLocation(float location);
    lumi::Material* ShineMaterial() const;

    lumi::Ref<lumi::Graphic> graphic;
    std::optional<lumi::Material> originalMaterial;
    lumi::RoutineHandle sweep;
};
