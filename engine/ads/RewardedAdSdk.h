#pragma once

#include <functional>
#include <string>

#include "engine/ads/AdRecords.h"

namespace lumi {

// How a show ends when nobody is there to watch it.
enum class AdShowOutcome {
    OnScreen,    // the ad is put on screen and ends by its countdown or its close button
    WatchToEnd,  // opened, rewarded and closed at once
    CloseEarly,  // opened and closed at once, without the reward
};

// Switches of the stand-in SDK for tests and headless runs; ResetForTests puts them back.
struct AdSdkTesting {
    bool failInitialization = false;
    bool failNextRequest = false;  // cleared by the request it fails
    bool failNextShow = false;     // cleared by the show it fails
    // Request answers wait, in flight, until ReleaseHeldRequests.
    bool holdRequests = false;
    AdShowOutcome showOutcome = AdShowOutcome::OnScreen;
    // Time every answer takes to come back.
    float latencySeconds = 0.3f;
    // Length of an ad on screen.
    float adSeconds = 5;
};

// A local stand-in of a rewarded-video ad SDK, with the calls and callbacks of the real kind.
// Every callback comes on the main thread, in a later frame than the call that caused it (after
// the simulated latency), never inside the call. The SDK serves one ad network, "LocalAds":
// after Initialize every request answers with a fresh response id, and each response id can be
// shown once. A show puts an AdOverlay on screen: watched to the end it reports opened, rewarded,
// closed; closed early, opened and closed.
class RewardedAdSdk {
public:
    static constexpr const char* kNetworkName = "LocalAds";

    using AdCallback = std::function<void(const AdRecord&)>;

    // Reports the ready network to onSuccess, or why it could not start to onFailure.
    static void Initialize(const std::string& appKey,
                           std::function<void(const std::string& network)> onSuccess,
                           std::function<void(const InitError&)> onFailure);
    // Above 0, every call and answer is logged.
    static void SetDebugMode(int level);
    static void SetConsent(bool granted);
    static void RequestAd(const std::string& zoneId, AdCallback onResponse,
                          std::function<void(const RequestError&)> onError);
    static void ShowAd(const std::string& responseId, AdCallback onOpened, AdCallback onRewarded,
                       AdCallback onClosed, std::function<void(const ShowError&)> onError);

    static bool IsInitialized();
    static int DebugMode();
    static bool HasConsent();
    // An ad overlay is on screen (or about to be).
    static bool IsShowing();

    static AdSdkTesting& Testing();
    // Sends the answers held back by Testing().holdRequests, in the order they were asked for.
    static void ReleaseHeldRequests();
    // Back to a fresh, uninitialised SDK with the default switches.
    static void ResetForTests();
};

}  // namespace lumi
