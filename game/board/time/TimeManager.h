#pragma once

#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/clock/LocalDateTime.h"
#include "engine/clock/TimeSpan.h"
#include "engine/core/Singleton.h"
#include "engine/signal/Event.h"

// The time service. It runs named countdown timers (one-shot or repeating) in seconds of frame
// time, raises clock events on the device's local clock (a second tick, a minute tick, a new
// local day, a resume after time away), remembers the last known time under "LastKnownTime",
// and offers local date helpers and duration formatters. It runs last of all in the frame, so a
// timer registered, paused or completed during the frame's work is seen by that frame's tick.
class TimeManager : public lumi::Singleton<TimeManager> {
public:
    struct Timer {
        std::string id;
        float duration = 0;       // the period; a repeating timer restarts from it
        float remainingTime = 0;  // counts down each frame; 0 once fired
        std::function<void()> onComplete;
        bool isRepeating = false;
        bool isPaused = false;
    };

    static constexpr const char* PREF_LAST_KNOWN_TIME = "LastKnownTime";

    lumi::Event<> OnSecondPassed;
    lumi::Event<> OnMinutePassed;
    lumi::Event<> OnNewDayStarted;
    lumi::Event<lumi::TimeSpan> OnGameResumedWithOfflineTime;

    // Timers. Every operation on an id that is not registered does nothing (queries answer 0 or
    // false), except RegisterTimer, which adds the timer or re-arms the one under that id.
    void RegisterTimer(const std::string& id, float duration, std::function<void()> onComplete,
                       bool isRepeating = false, float initialRemainingTime = 0);
    void PauseTimer(const std::string& id);
    void ResumeTimer(const std::string& id);
    // Removes the timer; its callback does not run.
    void StopTimer(const std::string& id);
    // The timer fires in the next tick (once resumed, when paused).
    void CompleteTimer(const std::string& id);
    float GetRemainingTime(const std::string& id) const;
    bool HasTimer(const std::string& id) const;

    // Called once by the start-up sequence: initialises the clock.
    void Initialize();

    // Clock and local dates.
    lumi::LocalDateTime GetCurrentTime();
    lumi::LocalDateTime GetTodayLocal();
    bool IsNewLocalDay(const lumi::LocalDateTime& lastCheckTime);
    lumi::TimeSpan GetTimeUntilLocalMidnight();
    lumi::TimeSpan GetTimeUntilNextDay() { return GetTimeUntilLocalMidnight(); }
    // When the game was last seen before this session: the time loaded at start-up, or the last
    // pause. Unset (the minimum date) before the clock is initialised.
    lumi::LocalDateTime GetLastKnownTime() const { return lastKnownTime; }
    lumi::TimeSpan GetTimeSinceLastSession();
    static bool IsDifferentDay(const lumi::LocalDateTime& lastTime, const lumi::LocalDateTime& currentTime);
    static bool IsSameDay(const lumi::LocalDateTime& time1, const lumi::LocalDateTime& time2);
    static int GetDaysPassed(const lumi::LocalDateTime& startTime, const lumi::LocalDateTime& endTime);
    lumi::TimeSpan GetTimeRemaining(const lumi::LocalDateTime& targetTime);
    bool IsTimeRangeActive(const lumi::LocalDateTime& startTime, const lumi::LocalDateTime& endTime);
    bool IsClockValid() const { return clockIsValid; }
    bool ValidateTimeForClaim();
    void OnTimeManipulationDetected();

    // "1d 2h 3m", "3h 0m", "4m 5s" or "59s".
    static std::string FormatTimeSpan(lumi::TimeSpan duration);
    // "02:05" for 125.7 s; minutes are not capped ("60:00").
    static std::string FormatSecondsToMMSS(float seconds);
    // "Mar 01, 2025" and "Mar 01, 2025 14:05".
    static std::string FormatDate(const lumi::LocalDateTime& dateTime);
    static std::string FormatDateTime(const lumi::LocalDateTime& dateTime);

    int LatePriority() const override { return std::numeric_limits<int>::max(); }

protected:
    void Awake() override;
    void LateUpdate() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;

private:
    std::shared_ptr<Timer> FindTimer(const std::string& id) const;
    void UpdateRuntimeTimers(float deltaTime);
    void Fire(const std::shared_ptr<Timer>& timer);
    void UpdateRealTimeClock(float deltaTime);
    void InitializeRealTimeClock();
    void LoadLastKnownTime();
    void ValidateRealTime();
    lumi::LocalDateTime SaveCurrentTime();

    std::unordered_map<std::string, std::shared_ptr<Timer>> activeTimers;
    std::vector<std::shared_ptr<Timer>> timerOrder;  // registration order, for the tick
    lumi::LocalDateTime lastKnownTime;
    lumi::LocalDateTime lastMinuteCheck;
    lumi::LocalDateTime lastDayCheck;
    bool isRealTimeInitialized = false;
    bool clockIsValid = true;
    float secondAccumulator = 0;
};
