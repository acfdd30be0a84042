/*
 * Gives a graphic its own copy of its material with the shine effect, and moves the band by
 * writing one float per frame. Awake saves the old material and installs the copy, Sweep runs as a
 * routine held in one handle, and OnDestroy undoes the change. Property writes ask the graphic for
 * its material each time and are skipped when there is none.
 */
#include "game/screens/ui/UIShineController.h"

#include <string>

#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/routine/Waits.h"
#include "engine/ui/Graphic.h"

namespace {

const std::string kShineColor = "_ShineColor";  // written as the floats "_ShineColor.r" to ".a"
const std::string kShineWidth = "_ShineWidth";
const std::string kShineLocation = "_ShineLocation";
const std::string kShineAngle = "_ShineAngle";
const std::string kShineSoftness = "_ShineSoftness";
constexpr float kOffPicture = -1;

}  // namespace

void UIShineController::Awake() {
    lumi::Graphic* target = GetObject().GetComponent<lumi::Graphic>();
    graphic = target;
    if (!target)
        return;
    lumi::Material shine;
    if (const lumi::Material* current = target->GetMaterial()) {
        // Stays empty when the graphic had no material, which tells OnDestroy to clear the
        // material instead of setting one.
        originalMaterial = *current;
        shine = *current;
    }
    shine.SetEffect("shine");
    target->SetMaterial(shine);
    // Has to follow SetMaterial, because it writes to the material the graphic now holds, not to
    // the local one.
    WriteProperties();
    SetLocation(kOffPicture);
}

void UIShineController::OnEnable() {
    if (playOnEnable)
        PlayShine();
}

void UIShineController::OnDestroy() {
    lumi::Graphic* target = graphic.Get();
    if (!target)
        return;
    if (originalMaterial)
        target->SetMaterial(*originalMaterial);
    else
        target->ClearMaterial();
}

lumi::Material* UIShineController::ShineMaterial() const {
    lumi::Graphic* target = graphic.Get();
    return target ? target->GetMaterial() : nullptr;
}

void UIShineController::PlayShine() {
    // Two sweeps at once would both write the band's location, so the running one is stopped
    // first.
    StopRoutine(sweep);
    sweep = StartRoutine(Sweep());
}

void UIShineController::StopShine() {
    StopRoutine(sweep);
    sweep = {};
    SetLocation(kOffPicture);
}

void UIShineController::UpdateShineProperties(std::optional<lumi::Color> color, std::optional<float> width,
                                              std::optional<float> angle, std::optional<float> softness) {
    if (color)
        shineColor = *color;
    if (width)
        shineWidth = *width;
    if (angle)
        shineAngle = *angle;
    if (softness)
        shineSoftness = *softness;
    WriteProperties();
}

float UIShineController::ShineLocation() const {
    const lumi::Material* material = ShineMaterial();
    return material ? material->GetFloat(kShineLocation, kOffPicture) : kOffPicture;
}

lumi::Routine UIShineController::Sweep() {
    // This delay applies once, before the first pass; later passes wait for loopDelay.
    if (delay > 0)
        co_await lumi::WaitForSeconds(delay);
    while (true) {
        float elapsed = 0;
        do {
            elapsed += lumi::Time::DeltaTime();
            const float t = duration > 0 ? lumi::Clamp01(elapsed / duration) : 1;
            // Maps the curve's 0 to 1 onto -1 to 2. With a duration of 1 and the default curve,
            // 0.25 s gives 0.15625 and a location of about -0.53, and 0.5 s gives 0.5. The clamp
            // holds a curve that overshoots within that range.
            SetLocation(-1 + 3 * lumi::Clamp01(animationCurve(t)));
            // The body runs at least once, so a duration of 0 jumps straight to 2, and this wait
            // still gives up a frame per pass when looping without a loopDelay.
            co_await lumi::NextFrame();
        } while (elapsed < duration);
        if (!loop)
            co_return;
        if (loopDelay > 0)
            co_await lumi::WaitForSeconds(loopDelay);
    }
}

void UIShineController::WriteProperties() {
    lumi::Material* material = ShineMaterial();
    if (!material)
        return;
    material->SetFloat(kShineColor + ".r", shineColor.r);
    material->SetFloat(kShineColor + ".g", shineColor.g);
    material->SetFloat(kShineColor + ".b", shineColor.b);
    material->SetFloat(kShineColor + ".a", shineColor.a);
    material->SetFloat(kShineWidth, shineWidth);
    material->SetFloat(kShineAngle, shineAngle);
    material->SetFloat(kShineSoftness, shineSoftness);
}

void UIShineController::SetLocation(float location) {
    if (lumi::Material* material = ShineMaterial())
        material->SetFloat(kShineLocation, location);
}
