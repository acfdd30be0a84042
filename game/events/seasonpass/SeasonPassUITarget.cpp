/*
 * Keeps the season button in the UI target registry and shows or hides it by the state of the
 * "season_pass" event. AddListeners registers the target, subscribes to the event manager and sets
 * the first visibility; RemoveListeners undoes the first two, relying on the manager Ref and the
 * registered flag kept from then.
 */
#include "game/events/seasonpass/SeasonPassUITarget.h"

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "game/events/managers/EventManager.h"
#include "game/orders/rewards/PopupRewardTarget.h"
#include "game/screens/ui/UITargetRegistry.h"

using Lumivale::Events::EventManager;
using Lumivale::Events::EventState;

void SeasonPassUITarget::Awake() {
    if (!popupTarget)
        popupTarget = lumi::Ref<PopupRewardTarget>(GetObject().GetComponent<PopupRewardTarget>());
}

// The button is hidden until a season runs, so all of this is done when it is built, not when it
// first shows.
void SeasonPassUITarget::AddListeners() {
    if (registerOnStart)
        RegisterTarget();
    if (EventManager* events = lumi::Singleton<EventManager>::Instance()) {
        events_ = lumi::Ref<EventManager>(events);
        events->OnEventStateChanged.Add(this, [this](const std::string& id, EventState) {
            if (id == "season_pass")
                RefreshVisibility();
        });
    }
    // The subscription reports later changes, so a season that is already running is picked up
    // here.
    RefreshVisibility();
}

void SeasonPassUITarget::RemoveListeners() {
    if (EventManager* events = events_.Get())
        events->OnEventStateChanged.Remove(this);
    if (registered)
        if (UITargetRegistry* targets = UITargetRegistry::Instance())
            targets->UnregisterTarget(kKey);
}

void SeasonPassUITarget::RegisterTarget() {
    lumi::Object* target = customTarget ? customTarget.Get() : &GetObject();
    UITargetRegistry* targets = UITargetRegistry::Instance();
    if (!targets) {
        lumi::Log::Error("[SeasonPassUITarget] UITargetRegistry not found!");
        return;
    }
    targets->RegisterTarget(kKey, target);
    // Set only once the registry has been given the target, since RemoveListeners unregisters the
    // key by this flag.
    registered = true;
    lumi::Log::Info("[SeasonPassUITarget] Registered target: " + target->Name());
}

void SeasonPassUITarget::RefreshVisibility() {
    const EventManager* events = lumi::Singleton<EventManager>::Instance();
    // Without an event manager the button counts as out of season and is hidden.
    GetObject().SetActive(events && events->IsEventActive("season_pass"));
}
