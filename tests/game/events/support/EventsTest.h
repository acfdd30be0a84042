#pragma once

#include <optional>
#include <string>

#include "engine/clock/Clock.h"
#include "engine/core/Object.h"
#include "engine/data/DataFolder.h"
#include "engine/data/Json.h"
#include "game/events/managers/EventManager.h"
#include "tests/game/support/ServiceTest.h"

// The time service and the event manager of a scene, started as the game starts them, with the
// wall clock in Tehran; the clock can jump, and the game can be started again on the same data.
class EventsTest : public ServiceTest {
protected:
    Lumivale::Events::EventManager& StartEvents() {
        BuildEvents();
        manager->Initialize();
        return *manager;
    }
    // The time service and the event manager as the scene has them before the start-up.
    Lumivale::Events::EventManager& BuildEvents() {
        if (!time) {
            time = AddTimeManager();
            time->Initialize();
        }
        manager = scene.CreateObject("EventManager")->AddComponent<Lumivale::Events::EventManager>();
        return *manager;
    }
    // A new run on the same data folder, at the clock's time.
    Lumivale::Events::EventManager& RestartEvents() {
        scene.SendApplicationQuit();
        lumi::Object::Destroy(&manager->GetObject());
        scene.Step(0);
        return StartEvents();
    }
    // The clock jumps to the local time; one frame later the time service has ticked.
    void JumpTo(const lumi::LocalDateTime& localTime) {
        lumi::Clock::SetFixed(localTime.AddSeconds(-1));
        Step(1);
    }
    static lumi::LocalDateTime At(int year, int month, int day, int hour = 12, int minute = 0) {
        return lumi::LocalDateTime(year, month, day, hour, minute, 0, 0, lumi::DateTimeKind::Local);
    }
    static lumi::JsonValue ReadJson(const char* file) {
        const std::optional<std::string> text = lumi::DataFolder::ReadText(file);
        lumi::JsonValue json;
        std::string error;
        EXPECT_TRUE(text && lumi::Json::Parse(*text, json, error)) << file << ": " << error;
        return json;
    }

    TimeManager* time = nullptr;
    Lumivale::Events::EventManager* manager = nullptr;
};
