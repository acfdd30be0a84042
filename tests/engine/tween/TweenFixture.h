#pragma once

#include <gtest/gtest.h>

#include "engine/core/Scene.h"

namespace lumi {

// A scene stepped at a fixed delta. The default is a power of two, so that times add up exactly.
class TweenFixture : public ::testing::Test {
protected:
    static constexpr float kDelta = 1.f / 8;

    void Step(int frames = 1, float delta = kDelta) {
        for (int i = 0; i < frames; ++i)
            scene.Step(delta);
    }

    Scene scene;
};

}  // namespace lumi
