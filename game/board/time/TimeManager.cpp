/*
 * Drives countdown timers and clock events from LateUpdate: the timers are ticked first, then an
 * accumulator of frame time decides when to look at the local clock. A timer lives both in a map,
 * for lookup by id, and in a vector, for tick order, and the two must change together. The clock
 * part initialises itself on the first request for the current time, loading the previous
 * session's time before storing a new one. The loaded time stays in lastKnownTime until a pause or
 * quit replaces it, so time away can be measured from it.
 */
#include "game/board/time/TimeManager.h"

#include <algorithm>
#include <exception>

#include "engine/clock/Clock.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/data/Settings.h"

using lumi::LocalDateTime;
using lumi::Log;
using lumi::TimeSpan;

void TimeManager::Awake() {
    ClaimInstance();
}

void TimeManager::LateUpdate() {
    const float deltaTime = lumi::Time::DeltaTime();
    UpdateRuntimeTimers(deltaTime);
    UpdateRealTimeClock(deltaTime);
}

// ---- Timers

std::shared_ptr<TimeManager::Timer> TimeManager::FindTimer(const std::string& id) const {
    auto it = activeTimers.find(id);
    return it == activeTimers.end() ? nullptr : it->second;
}

void TimeManager::RegisterTimer(const std::string& id, float duration, std::function<void()> onComplete,
                                bool isRepeating, float initialRemainingTime) {
    // A positive initialRemainingTime resumes a partly elapsed countdown: with duration 60 and
    // 12.5 left the first firing comes after 12.5 s, while 0 starts from the full 60. A negative
    // duration is raised to 0, so the timer fires on its next tick.
    const float remaining = std::max(0.0f, initialRemainingTime > 0 ? initialRemainingTime : duration);
    if (std::shared_ptr<Timer> timer = FindTimer(id)) {
        // Re-arming keeps the same timer object registered.
        timer->onComplete = std::move(onComplete);
        timer->duration = duration;
        timer->remainingTime = remaining;
        timer->isRepeating = isRepeating;
        // Re-arming also lifts a pause, and the timer keeps its place in the tick order.
        timer->isPaused = false;
        return;
    }
    auto timer =
        std::make_shared<Timer>(Timer{id, duration, remaining, std::move(onComplete), isRepeating, false});
    // The map and the vector share one Timer object, so a change made through FindTimer is seen by
    // the tick.
    activeTimers.emplace(id, timer);
    timerOrder.push_back(std::move(timer));
}

void TimeManager::PauseTimer(const std::string& id) {
    if (std::shared_ptr<Timer> timer = FindTimer(id))
        timer->isPaused = true;
}

void TimeManager::ResumeTimer(const std::string& id) {
    if (std::shared_ptr<Timer> timer = FindTimer(id))
        timer->isPaused = false;
}

void TimeManager::StopTimer(const std::string& id) {
    // This local pointer keeps the timer alive after the map entry is gone. The vector is searched
    // by it, and Fire passes in an id that is stored inside the timer itself.
    std::shared_ptr<Timer> timer = FindTimer(id);
    if (!timer)
        return;
    activeTimers.erase(id);
    std::erase(timerOrder, timer);
}

void TimeManager::CompleteTimer(const std::string& id) {
    // Firing is left to the tick, which finds nothing left to count down, so the callback does not
    // run inside this call.
    if (std::shared_ptr<Timer> timer = FindTimer(id))
        timer->remainingTime = 0;
}

float TimeManager::GetRemainingTime(const std::string& id) const {
    std::shared_ptr<Timer> timer = FindTimer(id);
    return timer ? std::max(0.0f, timer->remainingTime) : 0.0f;
}

bool TimeManager::HasTimer(const std::string& id) const {
    return activeTimers.contains(id);
}

void TimeManager::UpdateRuntimeTimers(float deltaTime) {
    // Timers registered during this pass are first ticked in the next frame.
    const std::vector<std::shared_ptr<Timer>> snapshot = timerOrder;
    for (const std::shared_ptr<Timer>& timer : snapshot) {
        // The snapshot may hold timers that an earlier callback in this pass has stopped.
        // Comparing the pointer as well as the id also skips one that was stopped and registered
        // anew, as the new timer is a different object.
        if (FindTimer(timer->id) != timer || timer->isPaused)
            continue;
        // A timer fires at most once per frame: a repeating 0.1 s timer in a 0.5 s frame runs its
        // callback once, not five times.
        timer->remainingTime -= deltaTime;
        if (timer->remainingTime <= 0)
            Fire(timer);
    }
}

void TimeManager::Fire(const std::shared_ptr<Timer>& timer) {
    timer->remainingTime = 0;
    // Removed before its callback, so the callback may register the same id again.
    if (!timer->isRepeating)
        StopTimer(timer->id);
    // A copy: the callback may re-register its id, which replaces the stored one.
    if (std::function<void()> callback = timer->onComplete) {
        // An exception stops here, so one failing callback does not keep the remaining timers from
        // ticking, and a repeating timer is still restarted below.
        try {
            callback();
        } catch (const std::exception& e) {
            Log::Error("[TimeManager] Exception in timer callback '" + timer->id + "': " + e.what());
        } catch (...) {
            Log::Error("[TimeManager] Exception in timer callback '" + timer->id + "': unknown exception");
        }
    }
    // The flag is read again after the callback. If a repeating timer re-armed itself as one-shot,
    // it keeps the remaining time that call gave it.
    if (!timer->isRepeating)
        return;
    // Looked up again because the callback may have stopped the timer, and then there is nothing
    // to restart. The restart takes the full duration; the time by which the frame overshot zero
    // is not carried over.
    if (std::shared_ptr<Timer> registered = FindTimer(timer->id))
        registered->remainingTime = timer->duration;
}

// ---- Clock

void TimeManager::Initialize() {
    InitializeRealTimeClock();
}

void TimeManager::UpdateRealTimeClock(float deltaTime) {
    secondAccumulator += deltaTime;
    if (secondAccumulator < 1)
        return;
    // Subtracting 1 instead of clearing keeps the fraction: 0.98 + 0.05 leaves 0.03 for the next
    // second. After a long frame the surplus drains at one tick per frame, so 3.4 s raises its
    // three ticks over successive frames.
    secondAccumulator -= 1;
    const LocalDateTime now = GetCurrentTime();

    OnSecondPassed.Invoke();
    // Whole minutes of the civil time, so a clock moved by whole hours or days still ticks.
    const auto minuteOf = [](const LocalDateTime& time) { return time.Ticks() / TimeSpan::TicksPerMinute; };
    // The test is for a difference, not for a later time, so a clock set back also raises the
    // event. From 10:00:59 to 10:01:00 the minute changes although one second has passed.
    if (minuteOf(now) != minuteOf(lastMinuteCheck)) {
        lastMinuteCheck = now;
        OnMinutePassed.Invoke();
    }
    // The date is stored before the event is raised, so each change of date is announced once.
    if (now.Date() != lastDayCheck) {
        lastDayCheck = now.Date();
        OnNewDayStarted.Invoke();
        Log::Info("[TimeManager] 🌅 New local day started: " + now.ToString("yyyy-MM-dd"));
    }
}

void TimeManager::InitializeRealTimeClock() {
    // The time of the previous session is read once per run: initialising again after the
    // current time has been stored would lose it.
    if (!isRealTimeInitialized)
        LoadLastKnownTime();
    // Both checks start from the present, so the first tick does not report a minute or a day that
    // changed while the game was closed.
    const LocalDateTime now = lumi::Clock::LocalNow();
    lastMinuteCheck = now;
    lastDayCheck = now.Date();
    // Must be set before the log line below: GetCurrentTime would otherwise find the clock
    // uninitialised and call back into this method without end.
    isRealTimeInitialized = true;
    ValidateRealTime();
    Log::Info("[TimeManager] ✅ Initialized (LOCAL). Current: " +
              GetCurrentTime().ToString("yyyy-MM-dd HH:mm:ss"));
}

void TimeManager::LoadLastKnownTime() {
    const std::string text = lumi::Settings::GetString(PREF_LAST_KNOWN_TIME, "");
    if (text.empty()) {
        lastKnownTime = lumi::Clock::LocalNow();
        Log::Info("[TimeManager] First run - no previous time saved");
        return;
    }
    LocalDateTime loaded;
    // Text that cannot be parsed is handled like a first run: the session starts with no time
    // away.
    if (!LocalDateTime::TryParseRoundTrip(text, loaded)) {
        lastKnownTime = lumi::Clock::LocalNow();
        return;
    }
    lastKnownTime = loaded;
    Log::Info("[TimeManager] Loaded last known time: " + loaded.ToString("yyyy-MM-dd HH:mm:ss"));
}

void TimeManager::ValidateRealTime() {
    clockIsValid = true;
    SaveCurrentTime();
}

LocalDateTime TimeManager::SaveCurrentTime() {
    const LocalDateTime now = lumi::Clock::LocalNow();
    // The round-trip format is the one LoadLastKnownTime parses. lastKnownTime is left alone here;
    // the pause and quit handlers assign the result themselves, while ValidateRealTime drops it so
    // that the previous session's time stays available.
    lumi::Settings::SetString(PREF_LAST_KNOWN_TIME, now.ToString("o"));
    lumi::Settings::Save();
    return now;
}

bool TimeManager::ValidateTimeForClaim() {
    ValidateRealTime();
    return IsClockValid();
}

void TimeManager::OnTimeManipulationDetected() {
    Log::Error("[TimeManager] 🚫 Time manipulation detected. Events may be restricted.");
}

// ---- Pause, resume and quit

void TimeManager::OnApplicationPause(bool paused) {
    if (paused) {
        lastKnownTime = SaveCurrentTime();
        Log::Info("[TimeManager] 💾 Game paused, time saved");
        return;
    }
    // Measured before the current time is stored. If the clock is not initialised yet, this call
    // loads the previous session's time, which ValidateRealTime would otherwise have overwritten
    // in the settings.
    const TimeSpan away = GetTimeSinceLastSession();
    ValidateRealTime();
    // Short interruptions raise no event, nor does a negative span, which results when the clock
    // was set back during the pause.
    if (away <= TimeSpan::FromSeconds(1))
        return;
    Log::Info("[TimeManager] 🔄 Game resumed. Offline for: " + FormatTimeSpan(away));
    OnGameResumedWithOfflineTime.Invoke(away);
}

void TimeManager::OnApplicationQuit() {
    lastKnownTime = SaveCurrentTime();
    Log::Info("[TimeManager] 👋 Game quit, time saved");
}

// ---- Dates

LocalDateTime TimeManager::GetCurrentTime() {
    // The first caller triggers the whole initialisation, including the settings read and write,
    // so the date helpers work even before Initialize has run.
    if (!isRealTimeInitialized)
        InitializeRealTimeClock();
    return lumi::Clock::LocalNow();
}

LocalDateTime TimeManager::GetTodayLocal() {
    return GetCurrentTime().Date();
}

bool TimeManager::IsNewLocalDay(const LocalDateTime& lastCheckTime) {
    // A stored date in the future answers false here, whereas IsDifferentDay answers true for it.
    return GetTodayLocal() > lastCheckTime.Date();
}

TimeSpan TimeManager::GetTimeUntilLocalMidnight() {
    const TimeSpan left = GetTodayLocal().AddDays(1) - GetCurrentTime();
    // The clock is read twice above. If midnight falls between the two reads the difference can
    // come out slightly negative, hence the floor at zero. At 22:30 the result is 1 h 30 min.
    return std::max(left, TimeSpan::Zero());
}

TimeSpan TimeManager::GetTimeSinceLastSession() {
    // Read first, because this call may initialise the clock and thereby fill lastKnownTime.
    const LocalDateTime now = GetCurrentTime();
    if (lastKnownTime == LocalDateTime::MinValue())
        return TimeSpan::Zero();
    return now - lastKnownTime;
}

bool TimeManager::IsDifferentDay(const LocalDateTime& lastTime, const LocalDateTime& currentTime) {
    return lastTime.Date() != currentTime.Date();
}

bool TimeManager::IsSameDay(const LocalDateTime& time1, const LocalDateTime& time2) {
    return time1.Date() == time2.Date();
}

int TimeManager::GetDaysPassed(const LocalDateTime& startTime, const LocalDateTime& endTime) {
    // Counts calendar dates, not 24-hour periods: from 23:50 to 00:10 the next day is 1, and an
    // end before the start gives 0.
    return std::max(0, (endTime.Date() - startTime.Date()).Days());
}

TimeSpan TimeManager::GetTimeRemaining(const LocalDateTime& targetTime) {
    return std::max(targetTime - GetCurrentTime(), TimeSpan::Zero());
}

bool TimeManager::IsTimeRangeActive(const LocalDateTime& startTime, const LocalDateTime& endTime) {
    const LocalDateTime now = GetCurrentTime();
    // Both ends are inclusive, and a range whose start lies after its end is not active at any
    // moment.
    return startTime <= now && now <= endTime;
}
