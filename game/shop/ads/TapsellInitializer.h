#pragma once

#include "engine/core/Component.h"

// Starts the rewarded-video ad SDK once, during the start-up, with the application key of the
// settings (see AdSettings), and hands the ad network's ready report to the AdManager. A failed
// start is only logged: ads stay unavailable until the game is started again.
class TapsellInitializer : public lumi::Component {
public:
    void Initialize();
};
