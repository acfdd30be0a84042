#pragma once

#include <functional>
#include <map>
#include <set>
#include <string>

#include "engine/core/Singleton.h"

// The one object that talks to the rewarded-video ad SDK. Once the ad network is ready it
// prefetches one ad for each of the three zones; a show uses the prefetched ad of its zone, or
// asks for one, and reports to the pending pair of callbacks of its zone. Each zone has its own
// pair, so shows of different zones never disturb each other; a second show of a zone whose show
// is still pending is refused (its onFailed runs at once) and the first keeps its callbacks.
// Every show ends its caller's wait exactly once: rewarded, or failed (an error, or the ad closed
// before its reward). A player who owns the ad-free reward gets the reward at once, without an
// ad. The application key and the zone ids are settings (see AdSettings).
class AdManager : public lumi::Singleton<AdManager> {
public:
    using Callback = std::function<void()>;

    // Popping a bubble and unfreezing an item share a zone.
    static std::string BubblePopZone();
    static std::string FrozenUnlockZone() { return BubblePopZone(); }
    static std::string SpeedUpZone();
    static std::string DailyRewardZone();

    bool IsInitialized() const { return isInitialized; }
    // The network-ready report of the SDK start: prefetches the three zones.
    void OnSdkInitialized(const std::string& adNetworkName);

    // The setting "AdFree" is 1.
    static bool HasAdFree();
    bool IsAdReady(const std::string& zoneId) const { return _readyResponseIds.contains(zoneId); }

    // With the ad-free reward, onRewarded runs at once; otherwise as ShowRewardedAd.
    void ShowRewardedAdOrGrantFree(const std::string& zoneId, Callback onRewarded, Callback onFailed);
    // Shows an ad of the zone. Exactly one of the callbacks runs: onRewarded when the ad pays,
    // onFailed when it cannot be shown or is closed before the reward. Before the network is
    // ready, or while another show of the zone is pending, onFailed runs at once.
    void ShowRewardedAd(const std::string& zoneId, Callback onRewarded, Callback onFailed);

protected:
    void Awake() override { ClaimInstance(); }

private:
    void PrefetchAll();
    void Prefetch(const std::string& zoneId);
    void RequestThenShow(const std::string& zoneId);
    void ShowAd(const std::string& zoneId, const std::string& responseId);
    struct PendingShow {
        Callback onRewarded;
        Callback onFailed;
        bool awaitingRequest = false;  // waits for the zone's prefetch in flight
        int showId = 0;                // tells the ad's callbacks from a later show's
    };

    bool HasPending(const std::string& zoneId) const { return _pending.contains(zoneId); }
    // The pending show of this zone waits for the request in flight.
    bool WaitsForRequest(const std::string& zoneId) const;
    // Takes the zone's pending show out, so each of its callbacks can run only once; with a show
    // id, only when the pending show is that one.
    PendingShow TakePending(const std::string& zoneId, int showId = 0);
    void HandleFailed(const std::string& zoneId, int showId = 0);

    bool isInitialized = false;
    std::map<std::string, std::string> _readyResponseIds;  // zone id -> response id of an unshown ad
    std::set<std::string> _requesting;                     // zones with a request in flight
    std::map<std::string, PendingShow> _pending;            // zone id -> its show in progress
    int lastShowId_ = 0;
};
