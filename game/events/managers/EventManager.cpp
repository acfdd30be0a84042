/*
 * Start-up resolves the clock, the definitions and the saved records in that order, then pairs
 * definitions with controllers. From then on minute ticks and resumes run the same update pass,
 * which recalculates schedules, updates controllers, announces changed states and saves.
 * Controllers and records sit in two lists keyed by event id, and a controller is handed the
 * record that the save later writes. Handlers for ticks, pause and quit do nothing until start-up
 * has finished.
 */
#include "game/events/managers/EventManager.h"

#include <exception>

#include "engine/clock/Clock.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/text/Format.h"
#include "game/board/time/TimeManager.h"
#include "game/events/core/EventDefinition.h"
#include "game/events/core/EventProgress.h"
#include "game/events/core/IEventController.h"
#include "game/events/managers/EventControllers.h"

using lumi::LocalDateTime;
using lumi::Log;

namespace Lumivale::Events {
namespace {

// Walks the list in order, so the first entry wins if an id occurs twice. Null means the id is not
// there.
template <class T>
std::shared_ptr<T> FindById(const std::vector<std::pair<std::string, std::shared_ptr<T>>>& list,
                            const std::string& id) {
    for (const auto& [key, value] : list)
        if (key == id)
            return value;
    return nullptr;
}

}  // namespace

// Without a live manager and without a current scene the result is null, so callers must check it.
// A manager made here still needs Initialize before it has any events.
EventManager* EventManager::Instance() {
    if (EventManager* live = Singleton::Instance())
        return live;
    lumi::Scene* scene = lumi::Scene::Current();
    if (!scene)
        return nullptr;
    return scene->CreateObject("EventManager")->AddComponent<EventManager>();
}

LocalDateTime EventManager::NeverClaimed() {
    return EventProgress::NeverClaimed();
}

// ---- Life

void EventManager::OnEnable() {
    // If the time service is not there yet, nothing is subscribed until the next time the
    // component is enabled.
    TimeManager* time = TimeManager::Instance();
    if (!time)
        return;
    // Kept apart from timeManager, which Initialize sets: enabling can come first, and OnDisable
    // must unsubscribe from the very service that was subscribed to here.
    listenedTo = lumi::Ref<TimeManager>(time);
    time->OnMinutePassed.Add(this, [this] { OnMinutePassed(); });
    time->OnGameResumedWithOfflineTime.Add(this, [this](lumi::TimeSpan away) { OnGameResumed(away); });
}

void EventManager::OnDisable() {
    if (TimeManager* time = listenedTo.Get()) {
        time->OnMinutePassed.Remove(this);
        time->OnGameResumedWithOfflineTime.Remove(this);
    }
    listenedTo = {};
}

void EventManager::OnMinutePassed() {
    // The subscription starts with OnEnable, so a tick can arrive before there are controllers to
    // update.
    if (isInitialized)
        UpdateAllEvents();
}

void EventManager::OnGameResumed(lumi::TimeSpan away) {
    if (!isInitialized)
        return;
    Log::Info("[EventManager] Game resumed after " + TimeManager::FormatTimeSpan(away));
    UpdateAllEvents();
}

void EventManager::OnApplicationPause(bool paused) {
    if (!isInitialized)
        return;
    if (paused) {
        SavePlayerProgress();
        Log::Info("[EventManager] Game paused, progress saved");
        return;
    }
    // The pass also saves, so both directions of a pause end with the progress file written.
    UpdateAllEvents();
    Log::Info("[EventManager] Game resumed, events updated");
}

void EventManager::OnApplicationQuit() {
    if (!isInitialized)
        return;
    SavePlayerProgress();
    Log::Info("[EventManager] Game quit, progress saved");
}

LocalDateTime EventManager::Now() const {
    // Before Initialize has set the reference, and whenever the service is gone, the local clock
    // stands in.
    if (TimeManager* time = timeManager.Get())
        return time->GetCurrentTime();
    return lumi::Clock::LocalNow();
}

// ---- Start

void EventManager::Initialize() {
    if (isInitialized)
        return;
    Log::Info("[EventManager] Initializing...");
    // The order matters from here on. The default events are scheduled with Now(), which reads
    // timeManager, and PrepareProgress must see the loaded records, or every event would look new
    // to it.
    timeManager = lumi::Ref<TimeManager>(TimeManager::Instance());
    LoadEventDatabase();
    if (eventDatabase.events.empty()) {
        Log::Error("[EventManager] ❌ No events found after loading, creating default");
        CreateDefaultEventConfig();
        MergeNewDefaultEvents();
    }
    LoadPlayerProgress();
    CreateEventControllers();
    // This pass announces only states that change and then saves. The forced pass after it
    // announces every state, so listeners also hear about events that did not change.
    UpdateAllEvents();
    ForceUpdateAllEvents();
    isInitialized = true;
    Log::Info(lumi::Format("[EventManager] ✅ Initialized with {0} events", activeControllers.size()));
}

void EventManager::CreateEventControllers() {
    if (eventDatabase.events.empty()) {
        Log::Warning("[EventManager] ⚠️ Event database is empty");
        return;
    }
    const LocalDateTime now = Now();
    Log::Info(lumi::Format("[EventManager] Creating controllers for {0} events at: {1}",
                           eventDatabase.events.size(), now.ToString("yyyy-MM-dd HH:mm")));
    for (const std::shared_ptr<EventDefinition>& definition : eventDatabase.events) {
        if (!definition)
            continue;
        // Must come before the window test and PrepareProgress, which both read the calculated
        // times.
        definition->CalculateSchedule(now);
        Log::Info("[EventManager] Processing: " + definition->eventId);
        const bool oneTime = definition->scheduleType == EventDefinition::EventScheduleType::OneTime;
        // The start belongs to the window and the end does not: a one-time event from 10:00 to
        // 12:00 gets a controller at 10:00 but none at 12:00. The choice is made here only; update
        // passes add no controllers.
        if (oneTime && !(definition->calculatedStartTime <= now && now < definition->calculatedEndTime)) {
            Log::Info("[EventManager] ⏸️ Skipping inactive one-time event: " + definition->eventId);
            continue;
        }
        // Runs before the controller is made, so the FindProgress call below always finds a
        // record.
        PrepareProgress(*definition, now);
        std::shared_ptr<IEventController> controller = EventControllers::Create(*definition);
        if (!controller) {
            // The event is kept and saved; it runs once its kind's controller is registered.
            Log::Error(std::string("[EventManager] Unknown event type: ") + definition->ClassName());
            continue;
        }
        // Hands over the record held in playerProgress, so what a controller changes through it
        // goes out with the next save.
        controller->Initialize(definition, FindProgress(definition->eventId), timeManager);
        activeControllers.emplace_back(definition->eventId, controller);
        Log::Info(lumi::Format("[EventManager] ✅ Controller created: {0}, State: {1}", definition->eventId,
                               EventStateName(controller->State())));
    }
    Log::Info(lumi::Format("[EventManager] ✅ Created {0} controllers", activeControllers.size()));
}

// The event's record, made when the player has none; a record last updated before the current
// window starts its new period now.
void EventManager::PrepareProgress(const EventDefinition& definition, const LocalDateTime& now) {
    const std::string& id = definition.eventId;
    std::shared_ptr<EventProgress> record = FindProgress(id);
    if (record) {
        Log::Info("[EventManager] Found EXISTING progress for: " + id);
        Log::Info(lumi::Format("[EventManager]   customData length: {0}", record->customData.size()));
    } else {
        record = std::make_shared<EventProgress>(id, now);
        playerProgress.emplace_back(id, record);
        Log::Info("[EventManager] Created NEW progress for: " + id);
    }
    // For a window starting Saturday 00:00, a record last updated Friday 23:50 begins a new
    // period, while one updated Saturday 00:05 is left alone. One-time events have a single window
    // and never reset.
    if (definition.scheduleType == EventDefinition::EventScheduleType::OneTime ||
        !(record->LastUpdateTime() < definition.calculatedStartTime))
        return;
    Log::Info("[EventManager] 🔄 New period detected for: " + id);
    // A continuous event keeps its last claim time, so time that counts from that claim is not
    // lost. The recurring kinds go back to the never-claimed date.
    if (definition.scheduleType != EventDefinition::EventScheduleType::Continuous)
        record->SetLastClaimTime(NeverClaimed());
    // With now inside the window, this stamp stops the next start-up from resetting the same
    // period again.
    record->SetLastUpdateTime(now);
    record->SetLastLoginTime(now);
}

// ---- Update passes

void EventManager::UpdateAllEvents() {
    const LocalDateTime now = Now();
    for (const auto& [id, controller] : activeControllers) {
        // The guard is inside the loop, so an exception from one controller, or from a listener it
        // reaches, is logged and the other events are still updated and saved.
        try {
            if (std::shared_ptr<EventDefinition> definition = controller->Definition())
                definition->CalculateSchedule(now);
            // Read after the schedule is recalculated and before UpdateEvent, so the comparison
            // shows what UpdateEvent itself changed.
            const EventState before = controller->State();
            controller->UpdateEvent(now);
            const EventState after = controller->State();
            if (after != before)
                OnEventStateChanged.Invoke(id, after);
        } catch (const std::exception& e) {
            Log::Error("[EventManager] Error updating " + id + ": " + e.what());
        }
    }
    SavePlayerProgress();
}

void EventManager::ForceUpdateAllEvents() {
    const LocalDateTime now = Now();
    for (const auto& [id, controller] : activeControllers) {
        try {
            // Schedules are not recalculated here; the pass relies on the times set by an earlier
            // UpdateAllEvents or by controller creation.
            controller->UpdateEvent(now);
            OnEventStateChanged.Invoke(id, controller->State());
        } catch (const std::exception& e) {
            Log::Error("[EventManager] Error updating event " + id + ": " + e.what());
        }
    }
}

// ---- Look-ups

std::shared_ptr<IEventController> EventManager::FindController(const std::string& eventId) const {
    return FindById(activeControllers, eventId);
}

std::shared_ptr<EventProgress> EventManager::FindProgress(const std::string& eventId) const {
    return FindById(playerProgress, eventId);
}

std::vector<std::shared_ptr<IEventController>> EventManager::GetActiveEvents() const {
    std::vector<std::shared_ptr<IEventController>> active;
    for (const auto& [id, controller] : activeControllers)
        if (controller->State() == EventState::Active)
            active.push_back(controller);
    return active;
}

bool EventManager::CanClaimReward(const std::string& eventId) const {
    const std::shared_ptr<IEventController> controller = FindController(eventId);
    // An unknown id answers false, the same as an event with nothing to claim.
    return controller && controller->CanClaim();
}

bool EventManager::IsEventActive(const std::string& eventId) const {
    const std::shared_ptr<IEventController> controller = FindController(eventId);
    return controller && controller->State() == EventState::Active;
}

std::any EventManager::GetEventProgressInfo(const std::string& eventId) const {
    const std::shared_ptr<IEventController> controller = FindController(eventId);
    // An unknown id gives an empty std::any, so check has_value or use the pointer form of
    // any_cast.
    return controller ? controller->GetProgressInfo() : std::any{};
}

void EventManager::UpdateEventState(const std::string& eventId) {
    const std::shared_ptr<IEventController> controller = FindController(eventId);
    if (!controller) {
        Log::Warning("[EventManager] Event not found: " + eventId);
        return;
    }
    // Sends the state as the controller holds it now, without updating it first.
    OnEventStateChanged.Invoke(eventId, controller->State());
}

}  // namespace Lumivale::Events
