#pragma once

#include <string>
#include <utility>

#include "engine/core/Ref.h"
#include "engine/core/Singleton.h"
#include "engine/routine/Routine.h"

class GameSaveSystem;
class TapsellInitializer;
class TimeManager;
class UIController;
namespace Lumivale::Events {
class EventManager;
}

// Brings the game up when the scene starts: one routine of awaited steps calls every service in
// a fixed order while the loading window shows each step's Persian text and fraction, then hides
// the loading window, opens the main window and announces GameInitializationCompleteSignal with
// whether this is a first-time player. A missing service ends only the step that needs it.
class GameInitializer : public lumi::Singleton<GameInitializer> {
public:
    // The services the sequence calls, wired by the scene. The decoration manager is reached
    // through its Instance.
    struct Services {
        lumi::Ref<TimeManager> timeManager;
        lumi::Ref<Lumivale::Events::EventManager> eventManager;
        lumi::Ref<GameSaveSystem> saveSystem;
        lumi::Ref<UIController> uiController;
        lumi::Ref<TapsellInitializer> tapsellInitializer;
    };

    explicit GameInitializer(Services services) : services_(std::move(services)) {}

    // Least time the loading window stays up, counted from the start of the sequence.
    float minimumLoadingTime = 1;
    // Off: the "[GameInitializer] " info lines are not written; errors always are.
    bool showDebugLogs = true;

    bool IsInitialized() const { return isInitialized; }
    bool IsFirstTimePlaying() const { return isFirstTimePlaying; }

    // A dump of the rooms, for debugging.
    void DebugRoomSystemStatus() const;

protected:
    void Awake() override;
    void Start() override;

private:
    lumi::Routine InitializeGameSequence();
    lumi::Routine ShowLoadingScreen();
    lumi::Routine InitializeCoreSystems();
    lumi::Routine CheckSaveFileStatus();
    lumi::Routine InitializeRoomSystem();
    lumi::Routine InitializeGameData();
    lumi::Routine InitializeUI();
    lumi::Routine PostInitializationSetup();
    lumi::Routine HideLoadingScreen();

    void UpdateLoadingProgress(const std::string& message, float progress) const;
    void Log(const std::string& message) const;

    Services services_;
    bool isInitialized = false;
    bool isFirstTimePlaying = false;
};
