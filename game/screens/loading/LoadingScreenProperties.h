#pragma once

#include <string>
#include <utility>

#include "engine/window/WindowProperties.h"

// What the loading window opens with: the status message and the progress, 0 to 1.
class LoadingScreenProperties : public lumi::WindowProperties {
public:
    LoadingScreenProperties(std::string message, float progress)
        : message(std::move(message)), progress(progress) {}

    std::string message;
    float progress;
};
