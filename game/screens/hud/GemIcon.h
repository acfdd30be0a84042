#pragma once

#include <string>

#include "engine/core/Component.h"

// Explains gems: when the gem counter starts, it gives itself a tooltip on tap.
class GemIcon : public lumi::Component {
public:
    static constexpr const char* kTooltipText =
        "با الماس می‌تونی سریع‌تر پیشرفت کنی.";

    std::string gemIconSprite = "emoji:💎";

protected:
    void Start() override;
};
