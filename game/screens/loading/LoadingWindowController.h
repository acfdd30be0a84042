#pragma once

#include <string>

#include "engine/core/Ref.h"
#include "engine/ui/RtlText.h"
#include "engine/ui/Slider.h"
#include "engine/window/WindowController.h"

// The loading window of the start-up: a status message and a bar that eases towards the latest
// progress, with its percentage ("46 %") beside it. Any of the three parts may be missing; the
// window then skips what that part would show.
class LoadingWindowController : public lumi::WindowController {
public:
    LoadingWindowController(lumi::RtlText* loadingText, lumi::Slider* progressBar,
                            lumi::RtlText* progressBarText)
        : loadingText(loadingText), progressBar(progressBar), progressBarText(progressBarText) {}

    // Shows the message and aims the bar at the progress, clamped to 0..1.
    void UpdateProgress(const std::string& message, float progress);

    float TargetProgress() const { return targetProgress; }
    float CurrentProgress() const { return currentProgress; }

    float progressSmoothSpeed = 2;

protected:
    void OnPropertiesSet() override;
    void AddListeners() override;
    void RemoveListeners() override;
    void Update() override;

private:
    lumi::Ref<lumi::RtlText> loadingText;
    lumi::Ref<lumi::Slider> progressBar;
    lumi::Ref<lumi::RtlText> progressBarText;
    float targetProgress = 0;
    float currentProgress = 0;
    int progress = 0;  // the whole percentage the label shows
};
