#pragma once

#include <any>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/clock/LocalDateTime.h"
#include "engine/clock/TimeSpan.h"
#include "engine/core/Ref.h"
#include "engine/core/Singleton.h"
#include "engine/signal/Event.h"
#include "game/events/core/EventState.h"
#include "game/events/files/EventDatabase.h"
#include "game/orders/rewards/RewardData.h"

class TimeManager;

namespace Lumivale::Events {

class EventProgress;
class IEventController;
struct SeasonPassReward;

// The owner of the live events at run time. It reads the definitions ("events_config.json", or
// the built-in events) and the player's progress ("events_save.json") once, makes one controller
// a definition (see EventControllers), brings every event up to date on each minute tick of the
// time service and on each resume, and writes the progress file after every such pass, after
// every claim through it, and when the game pauses or quits. Windows, badges, the orders and the
// shop find the controllers here.
//
// Instance() makes a persistent "EventManager" object when the scene has none. Nothing is
// written until Initialize has read both files, so a manager made on demand can never write its
// empty progress over the player's file.
class EventManager : public lumi::Singleton<EventManager> {
public:
    static constexpr const char* kConfigFileName = "events_config.json";
    static constexpr const char* kSaveFileName = "events_save.json";

    static EventManager* Instance();
    // 2000-01-01 00:00 local: a period without a claim.
    static lumi::LocalDateTime NeverClaimed();

    // After a claim through ClaimReward has been credited.
    lumi::Event<std::string, std::shared_ptr<RewardData>> OnRewardClaimed;
    // When an update pass sees a state change, for every event at start-up, after a claim and on
    // request (UpdateEventState).
    lumi::Event<std::string, EventState> OnEventStateChanged;
    // Offered to listeners; nothing raises them yet.
    lumi::Event<std::string> OnEventStarted;
    lumi::Event<std::string> OnEventCompleted;
    lumi::Event<std::string> OnEventExpired;

    // Builds the event system once; later calls do nothing.
    void Initialize();
    bool IsInitialized() const { return isInitialized; }

    // One update pass over every controller, then the progress file is written.
    void UpdateAllEvents();
    // Every controller brought up to now and its state announced; nothing is written.
    void ForceUpdateAllEvents();

    // The controller of that id when it is of class T.
    template <class T>
    std::shared_ptr<T> GetEventController(const std::string& eventId) const {
        return std::dynamic_pointer_cast<T>(FindController(eventId));
    }
    template <class T>
    std::vector<std::shared_ptr<T>> GetEventsByType() const {
        std::vector<std::shared_ptr<T>> found;
        for (const auto& [id, controller] : activeControllers)
            if (auto typed = std::dynamic_pointer_cast<T>(controller))
                found.push_back(std::move(typed));
        return found;
    }
    std::vector<std::shared_ptr<IEventController>> GetActiveEvents() const;
    std::shared_ptr<IEventController> FindController(const std::string& eventId) const;

    bool CanClaimReward(const std::string& eventId) const;
    // Claims from the event's controller, credits the reward and writes the progress file in one
    // transaction, then announces it; none when nothing can be claimed.
    std::shared_ptr<RewardData> ClaimReward(const std::string& eventId);
    // Announces the event's state, so that badges refresh.
    void UpdateEventState(const std::string& eventId);
    std::any GetEventProgressInfo(const std::string& eventId) const;
    bool IsEventActive(const std::string& eventId) const;
    // Writes "events_save.json"; nothing before Initialize has read it.
    void SavePlayerProgress();
    // A claim a window makes of its event's controller, as one transaction: the claim, what it
    // pays and the events' progress are saved together.
    void SaveClaim(std::string_view name, const std::function<void()>& claim);

    const EventDatabase& Database() const { return eventDatabase; }
    std::shared_ptr<EventProgress> FindProgress(const std::string& eventId) const;

    // Builders of the built-in events' rewards; the look is filled in when a reward manager
    // exists. An unknown item id logs an error and leaves the reward without an item.
    static std::shared_ptr<RewardData> CreateReward(RewardData::RewardType type, int amount,
                                                    const std::string& description);
    static std::shared_ptr<RewardData> CreateItemReward(const std::string& itemId, int amount,
                                                        const std::string& description);
    // The built-in season table: a free and a premium reward for each level.
    static std::vector<SeasonPassReward> CreateSeasonPassRewards(int totalLevels);

protected:
    void Awake() override { ClaimInstance(); }
    void OnEnable() override;
    void OnDisable() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;

private:
    // Event files (EventManagerFiles.cpp).
    void LoadEventDatabase();
    bool ReadEventDatabase(const std::string& text, std::string& error);
    void SaveEventDatabase();
    void LoadPlayerProgress();
    // Built-in events (EventManagerDefaults.cpp).
    void CreateDefaultEventConfig();
    void MergeNewDefaultEvents();

    void CreateEventControllers();
    void PrepareProgress(const EventDefinition& definition, const lumi::LocalDateTime& now);
    void GiveRewardToPlayer(const std::shared_ptr<RewardData>& reward) const;
    void OnMinutePassed();
    void OnGameResumed(lumi::TimeSpan away);
    lumi::LocalDateTime Now() const;

    lumi::Ref<TimeManager> timeManager;
    // One controller per event, by event id, in the order of every update pass.
    std::vector<std::pair<std::string, std::shared_ptr<IEventController>>> activeControllers;
    // Every progress record, also of events without a controller, in file order.
    std::vector<std::pair<std::string, std::shared_ptr<EventProgress>>> playerProgress;
    EventDatabase eventDatabase;
    lumi::Ref<TimeManager> listenedTo;
    bool isInitialized = false;
    bool progressLoaded = false;
};

}  // namespace Lumivale::Events
