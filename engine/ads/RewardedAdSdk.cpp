/*
 * Simulates a rewarded-ad network in one process-wide state object and answers through delayed
 * calls. A request stores a fresh response id with its zone and a show takes that id out again, so
 * initialising, requesting and showing must follow each other, each after the previous answer.
 * Failures are picked from the state and the testing switches at call time, while a successful
 * start or request changes the state only when its posted answer runs. A show on screen leaves its
 * ending to an AdOverlay; the other outcomes report their callbacks directly.
 */
#include "engine/ads/RewardedAdSdk.h"

#include <cstdint>
#include <map>
#include <utility>
#include <vector>

#include "engine/ads/AdOverlay.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/data/Guid.h"
#include "engine/routine/DelayedCalls.h"

namespace lumi {
namespace {

struct SdkState {
    bool initialized = false;
    int debugMode = 0;
    bool consent = false;
    std::map<std::string, std::string> unshownZones;  // response id -> zone
    std::vector<std::function<void()>> heldAnswers;
    // No code here clears this when an ad ends: ShowAd and IsShowing depend on the Ref testing
    // false by itself once the overlay is gone.
    Ref<AdOverlay> onScreen;
    AdSdkTesting testing;
};

// The function-local static is built on first use, so callers do not depend on the order in which
// static objects of different files are set up.
SdkState& State() {
    static SdkState state;
    return state;
}

void Trace(const std::string& text) {
    if (State().debugMode > 0)
        Log::Info(std::string("[").append(RewardedAdSdk::kNetworkName).append("] ").append(text));
}

// Calling an empty std::function throws std::bad_function_call, so this check is what lets callers
// leave out callbacks they do not need.
template <class Callback, class... Args>
void Notify(const Callback& callback, const Args&... args) {
    if (callback)
        callback(args...);
}

// Runs fn after the latency, and never in the frame of the call that asked for it: the way a
// real SDK posts its answers back to the game's thread.
void Post(std::function<void()> fn, Object* tiedTo = nullptr) {
    // Remembers the asking frame because a short latency can run out within it. Asked in frame 120
    // with latency 0 and run while the count is still 120, the answer is queued once more instead
    // of being delivered.
    const int64_t askedIn = Time::FrameCount();
    auto deliver = [askedIn, fn = std::move(fn), tiedTo]() mutable {
        if (Time::FrameCount() == askedIn) {
            // A call made while delayed calls run waits for the next frame.
            DelayedCalls::After(0, std::move(fn), tiedTo);
            return;
        }
        fn();
    };
    DelayedCalls::After(State().testing.latencySeconds, std::move(deliver), tiedTo);
}

void PostShowError(std::function<void(const ShowError&)> onError, std::string message) {
    Trace("show error: " + message);
    Post([onError = std::move(onError), message = std::move(message)] {
        Notify(onError, ShowError{message});
    });
}

// Puts the ad on screen in the next frame; it reports opened then, and how it ended later.
void PutOnScreen(const AdRecord& record, RewardedAdSdk::AdCallback onOpened,
                 RewardedAdSdk::AdCallback onRewarded, RewardedAdSdk::AdCallback onClosed) {
    Scene* scene = Scene::Current();
    if (!scene) {
        Log::Error("Rewarded ad dropped: there is no scene to show it in");
        return;
    }
    // The reward is reported before the close, so by the time onClosed runs the caller knows
    // whether one was earned.
    auto onEnd = [record, onRewarded = std::move(onRewarded), onClosed = std::move(onClosed)](bool watched) {
        Trace((watched ? "watched: " : "closed early: ") + record.responseId);
        if (watched)
            Notify(onRewarded, record);
        Notify(onClosed, record);
    };
    AdOverlay* overlay = AdOverlay::Create(*scene, State().testing.adSeconds, std::move(onEnd));
    // Set at once, before the ad begins, so that a second ShowAd during the latency is refused.
    State().onScreen = overlay;
    Ref<AdOverlay> ref(overlay);
    // Tied to the overlay's object and guarded by the Ref as well: if the overlay goes away during
    // the latency, neither Begin nor onOpened happens.
    Post(
        [ref, record, onOpened = std::move(onOpened)] {
            if (!ref)
                return;
            ref->Begin();
            Notify(onOpened, record);
        },
        &overlay->GetObject());
}

}  // namespace

void RewardedAdSdk::Initialize(const std::string& appKey, std::function<void(const std::string&)> onSuccess,
                               std::function<void(const InitError&)> onFailure) {
    Trace("initialise");
    // The outcome is fixed now and only reported later, so changing failInitialization after the
    // call has no effect on it. An empty key is checked first and wins over the switch.
    std::string failure;
    if (appKey.empty())
        failure = "The application key is empty";
    else if (State().testing.failInitialization)
        failure = "The ad network could not start";
    Post([failure, onSuccess = std::move(onSuccess), onFailure = std::move(onFailure)] {
        if (!failure.empty()) {
            Trace("initialise failed: " + failure);
            Notify(onFailure, InitError{kNetworkName, {kNetworkName}, failure});
            return;
        }
        // Set only when the answer arrives: a request made between Initialize and onSuccess still
        // fails as not initialised.
        State().initialized = true;
        Trace("initialised");
        Notify(onSuccess, std::string(kNetworkName));
    });
}

void RewardedAdSdk::SetDebugMode(int level) {
    State().debugMode = level;
}

void RewardedAdSdk::SetConsent(bool granted) {
    State().consent = granted;
}

void RewardedAdSdk::RequestAd(const std::string& zoneId, AdCallback onResponse,
                              std::function<void(const RequestError&)> onError) {
    SdkState& state = State();
    Trace("request zone " + zoneId);
    // The first matching reason wins. failNextRequest is read and cleared only when the earlier
    // checks pass, so a request refused for an empty zone leaves the switch set for the next one.
    std::string failure;
    if (!state.initialized)
        failure = "The SDK is not initialised";
    else if (zoneId.empty())
        failure = "No zone id";
    else if (std::exchange(state.testing.failNextRequest, false))
        failure = "No ad is available";

    auto answer = [zoneId, failure, onResponse = std::move(onResponse), onError = std::move(onError)] {
        if (!failure.empty()) {
            Trace("request error, zone " + zoneId + ": " + failure);
            Notify(onError, RequestError{zoneId, failure});
            return;
        }
        AdRecord record{Guid::New(), zoneId};
        // Recorded before onResponse runs, so that callback may already call ShowAd with the id.
        State().unshownZones[record.responseId] = zoneId;
        Trace("response " + record.responseId + " for zone " + zoneId);
        Notify(onResponse, record);
    };
    // A held answer has its failure fixed already, but a successful one gets its response id only
    // once it is released and delivered.
    if (state.testing.holdRequests)
        state.heldAnswers.push_back(std::move(answer));
    else
        Post(std::move(answer));
}

void RewardedAdSdk::ShowAd(const std::string& responseId, AdCallback onOpened, AdCallback onRewarded,
                           AdCallback onClosed, std::function<void(const ShowError&)> onError) {
    SdkState& state = State();
    Trace("show " + responseId);
    auto found = state.unshownZones.find(responseId);
    if (found == state.unshownZones.end()) {
        PostShowError(std::move(onError),
                      "No ad for response id " + responseId + ": unknown or already shown");
        return;
    }
    if (state.onScreen) {
        PostShowError(std::move(onError), "Another ad is on screen");
        return;
    }
    // Copies the zone out before the erase, which invalidates found. From the erase on the id is
    // spent, even if failNextShow then fails the show; a refusal because another ad is on screen
    // leaves it usable.
    const AdRecord record{responseId, found->second};
    state.unshownZones.erase(found);
    if (std::exchange(state.testing.failNextShow, false)) {
        PostShowError(std::move(onError), "The ad could not be played");
        return;
    }

    switch (state.testing.showOutcome) {
        case AdShowOutcome::OnScreen:
            PutOnScreen(record, std::move(onOpened), std::move(onRewarded), std::move(onClosed));
            return;
        case AdShowOutcome::WatchToEnd:
            // One post carries all three callbacks, so they arrive in the same frame and in this
            // order.
            Post([record, onOpened = std::move(onOpened), onRewarded = std::move(onRewarded),
                  onClosed = std::move(onClosed)] {
                Notify(onOpened, record);
                Notify(onRewarded, record);
                Notify(onClosed, record);
            });
            return;
        case AdShowOutcome::CloseEarly:
            Post([record, onOpened = std::move(onOpened), onClosed = std::move(onClosed)] {
                Notify(onOpened, record);
                Notify(onClosed, record);
            });
            return;
    }
}

bool RewardedAdSdk::IsInitialized() {
    return State().initialized;
}

int RewardedAdSdk::DebugMode() {
    return State().debugMode;
}

bool RewardedAdSdk::HasConsent() {
    return State().consent;
}

bool RewardedAdSdk::IsShowing() {
    return static_cast<bool>(State().onScreen);
}

AdSdkTesting& RewardedAdSdk::Testing() {
    return State().testing;
}

void RewardedAdSdk::ReleaseHeldRequests() {
    // Each released answer goes through Post and so takes the full latency from now. holdRequests
    // itself is unchanged: later requests go on being held until the switch is turned off.
    std::vector<std::function<void()>> held = std::move(State().heldAnswers);
    State().heldAnswers.clear();
    for (auto& answer : held)
        Post(std::move(answer));
}

void RewardedAdSdk::ResetForTests() {
    // Assigned in place, so a reference obtained from Testing() stays valid and then shows the
    // default switches. Held answers are dropped without calling their callbacks.
    State() = SdkState{};
}

}  // namespace lumi
