#pragma once

#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace lumi {

class Scene;
class RtlText;

// The ad on screen: a dark full-screen panel on a canvas of its own above everything else, the
// word "تبلیغ", a countdown in seconds and a close button "بستن". Watching to the end of the
// countdown ends it watched; the close button ends it early. Either way it goes, and reports
// once how it ended.
class AdOverlay : public Component {
public:
    static constexpr int kSortingOrder = 30000;

    AdOverlay(float seconds, std::function<void(bool watched)> onEnd)
        : seconds_(seconds), onEnd_(std::move(onEnd)) {}

    // Builds the overlay as a new root of the scene, hidden until Begin.
    static AdOverlay* Create(Scene& scene, float seconds, std::function<void(bool watched)> onEnd);

    // Shows the overlay and starts the countdown.
    void Begin();
    // What the close button does: ends the ad before the reward.
    void CloseEarly() { End(false); }
    // Whole seconds left, rounded up, as the countdown shows them.
    int SecondsLeft() const;

protected:
    void Awake() override;
    void Update() override;

private:
    void End(bool watched);
    void ShowCountdown();

    float seconds_;
    std::function<void(bool watched)> onEnd_;
    double endTime_ = 0;
    bool running_ = false;
    Ref<RtlText> countdown_;
};

}  // namespace lumi
