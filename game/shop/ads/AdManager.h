#pragma once

#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>

#include "engine/core/Singleton.h"

// The one object that talks to the rewarded-video ad SDK. Once the ad network is ready it
// prefetches one ad for each of the three zones; a show uses the prefetched ad of its zone, or
// asks for one, and reports to one pending pair of callbacks. A player who owns the ad-free
// reward gets the reward at once, without an ad. The zone ids are settings (see AdSettings).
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
    // Shows an ad of the zone. Exactly one of the callbacks runs, unless the player closes the ad
    // before the reward or a later show replaces this one. Before the network is ready, onFailed
    // runs at once.
    void ShowRewardedAd(const std::string& zoneId, Callback onRewarded, Callback onFailed);

protected:
    void Awake() override { ClaimInstance(); }

private:
    void PrefetchAll();
    void Prefetch(const std::string& zoneId);
    void RequestThenShow(const std::string& zoneId);
    void ShowAd(const std::string& zoneId, const std::string& responseId);
    // The pending show of this zone waits for the request in flight.
    bool WaitsForRequest(const std::string& zoneId) const {
        return _activeZoneId == zoneId && _awaitingRequest;
    }
    void ClearPending();
    void HandleFailed();

    bool isInitialized = false;
    std::map<std::string, std::string> _readyResponseIds;  // zone id -> response id of an unshown ad
    std::set<std::string> _requesting;                     // zones with a request in flight
    Callback _pendingOnRewarded;
    Callback _pendingOnFailed;
    std::optional<std::string> _activeZoneId;
    bool _awaitingRequest = false;  // the pending show waits for its zone's prefetch in flight
};
