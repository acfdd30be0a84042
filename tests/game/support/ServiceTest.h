#pragma once

#include <gtest/gtest.h>

#include "engine/clock/Clock.h"
#include "engine/clock/LocalDateTime.h"
#include "engine/core/Scene.h"
#include "engine/signal/Signal.h"
#include "game/board/progress/PlayerProgress.h"
#include "game/board/time/TimeManager.h"
#include "tests/engine/clock/TimeZoneGuard.h"
#include "tests/support/TempDataFolder.h"

// A fresh scene, data folder and signal hub for one test, the progress store as at first use,
// and the wall clock fixed at 2025-03-01 14:05:09 in Tehran.
class ServiceTest : public ::testing::Test {
protected:
    static inline const lumi::LocalDateTime kStart{2025, 3, 1, 14, 5, 9, 0, lumi::DateTimeKind::Local};

    ServiceTest() {
        lumi::Signals::ClearAll();
        PlayerProgress::ResetForTests();
        lumi::Clock::SetFixed(kStart);
    }
    ~ServiceTest() override {
        lumi::Clock::UseSystem();
        lumi::Signals::ClearAll();
        PlayerProgress::ResetForTests();
    }

    TimeManager* AddTimeManager() { return scene.CreateObject("TimeManager")->AddComponent<TimeManager>(); }

    // Runs frames of `frame` seconds for `seconds` in all, moving the wall clock on with them.
    void Run(double seconds, float frame = 1.0f) {
        for (double done = 0; done + frame / 2 < seconds; done += frame)
            Step(frame);
    }
    void Step(float frame) {
        lumi::Clock::Advance(frame);
        scene.Step(frame);
    }

    lumi::TimeZoneGuard zone{"Asia/Tehran"};
    lumi::test::TempDataFolder dataFolder;
    lumi::Scene scene;
};
