/*
 * Keeps a target progress and a current one: UpdateProgress sets the target, and Update eases the
 * current value, bar and label towards it. The opening properties and the progress signal both
 * feed UpdateProgress.
 */
#include "game/screens/loading/LoadingWindowController.h"

#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Math.h"
#include "engine/core/Time.h"
#include "engine/signal/Signal.h"
#include "engine/text/Format.h"
#include "game/board/startup/GameInitializerSignals.h"
#include "game/screens/loading/LoadingScreenProperties.h"

void LoadingWindowController::OnPropertiesSet() {
    if (const auto* record = PropertiesAs<LoadingScreenProperties>())
        UpdateProgress(record->message, record->progress);
}

void LoadingWindowController::AddListeners() {
    lumi::Signals::Get<UpdateLoadingProgressSignal>().AddListener(
        this, [this](const std::string& message, float value) { UpdateProgress(message, value); });
}

void LoadingWindowController::RemoveListeners() {
    lumi::Signals::Get<UpdateLoadingProgressSignal>().RemoveListener(this);
}

void LoadingWindowController::UpdateProgress(const std::string& message, float value) {
    if (lumi::RtlText* text = loadingText.Get())
        text->SetText(message);
    if (progressBar)
        targetProgress = lumi::Clamp01(value);
    lumi::Log::Info(lumi::Format("[LoadingWindow] {0} - {1:F0}%", message, value * 100));
}

void LoadingWindowController::Update() {
    lumi::Slider* bar = progressBar.Get();
    if (!bar || currentProgress == targetProgress)
        return;
    // At 0.016 s a frame and speed 2 the step is 0.032 of the remaining distance. The clamp makes
    // a frame of 0.5 s or longer land on the target instead of overshooting.
    const float step = lumi::Clamp01(lumi::Time::DeltaTime() * progressSmoothSpeed);
    currentProgress = lumi::Lerp(currentProgress, targetProgress, step);
    bar->SetValue(currentProgress);
    // Rounds up, so 0.032 reads "4 %" and the label can reach 100 just before the bar is full.
    progress = static_cast<int>(std::ceil(currentProgress * 100));
    if (lumi::RtlText* label = progressBarText.Get())
        label->SetText(std::to_string(progress) + " %");
}
