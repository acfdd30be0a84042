#pragma once

#include <memory>
#include <string>

#include "engine/core/Object.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/window/WindowFrame.h"
#include "engine/window/WindowTemplates.h"
#include "game/events/managers/EventManager.h"
#include "game/orders/rewards/RewardTemplates.h"
#include "game/screens/ui/UITargetRegistry.h"
#include "tests/game/support/ServiceTest.h"

// The game's event manager started with the built-in events on the fixed clock of ServiceTest.
class EventRun : public ServiceTest {
protected:
    EventRun() {
        time = AddTimeManager();
        time->Initialize();
        events = scene.CreateObject("EventManager")->AddComponent<Lumivale::Events::EventManager>();
        events->Initialize();
    }

    template <class T>
    std::shared_ptr<T> Controller(const std::string& id) const {
        return events->GetEventController<T>(id);
    }
    // The wall clock moved to `at`, and the minute's update pass run.
    void MoveClockTo(const lumi::LocalDateTime& at) {
        lumi::Clock::SetFixed(at);
        events->UpdateAllEvents();
    }

    // A window of an event in a frame of its own on a canvas, with the UI targets and the reward
    // manager that pay its rewards; open it with frame->Open(id).
    template <class Window>
    Window* BuildWindow(const char* id, lumi::Object* (*build)(lumi::Object&)) {
        lumi::Object* canvas = MakeCanvas();
        lumi::WindowTemplates::Register(id, build);
        frame = canvas->CreateChild("Frame")->AddComponent<lumi::WindowFrame>(lumi::WindowFrameSettings{{id}});
        scene.Step(1 / 60.f);
        return frame->GetAs<Window>(id);
    }

    // The canvas with the UI targets and the reward manager.
    lumi::Object* MakeCanvas() {
        scene.CreateObject("UITargetRegistry")->AddComponent<UITargetRegistry>();
        BuildRewardManager(scene);
        lumi::Object* canvas = scene.CreateObject("Canvas");
        canvas->Rect().Stretch();
        canvas->AddComponent<lumi::Canvas>();
        return canvas;
    }

    TimeManager* time = nullptr;
    lumi::WindowFrame* frame = nullptr;
    Lumivale::Events::EventManager* events = nullptr;
};
