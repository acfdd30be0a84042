/*
 * Runs each rewarded-ad show as a chain of SDK callbacks tied together by zone id. A zone sits in
 * _requesting until its request is answered; the ad then goes to _readyResponseIds or straight to
 * ShowAd. The caller's callbacks wait in _pending until TakePending removes them. The callbacks
 * that change state hold a Ref to the manager and test it first, as they may run after it is gone.
 * When a show ends, its zone is prefetched again.
 */
#include "game/shop/ads/AdManager.h"

#include <utility>

#include "engine/ads/AdSettings.h"
#include "engine/ads/RewardedAdSdk.h"
#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "engine/data/Settings.h"

using lumi::Log;
using lumi::RewardedAdSdk;

namespace {

std::string OrUnknown(const std::string& message) {
    return message.empty() ? "unknown" : message;
}

}  // namespace

std::string AdManager::BubblePopZone() {
    return lumi::AdSettings::BubblePopZone();
}

std::string AdManager::SpeedUpZone() {
    return lumi::AdSettings::SpeedUpZone();
}

std::string AdManager::DailyRewardZone() {
    return lumi::AdSettings::DailyRewardZone();
}

// A missing setting reads as 0, so the player counts as having ads.
bool AdManager::HasAdFree() {
    return lumi::Settings::GetInt("AdFree", 0) == 1;
}

void AdManager::OnSdkInitialized(const std::string& adNetworkName) {
    Log::Info("[AdManager] Network ready: " + adNetworkName);
    // Must be set before PrefetchAll, because Prefetch returns at once while it is false.
    isInitialized = true;
    PrefetchAll();
}

void AdManager::PrefetchAll() {
    Prefetch(BubblePopZone());
    Prefetch(SpeedUpZone());
    Prefetch(DailyRewardZone());
}

void AdManager::Prefetch(const std::string& zoneId) {
    // Keeps a zone to one stored ad or one request. If an ad reports both a reward and a close,
    // both call Prefetch, and the second call stops here.
    if (!isInitialized || _readyResponseIds.contains(zoneId) || _requesting.contains(zoneId))
        return;
    // Marked before the SDK is called, so that an answer arriving inside the call would still find
    // the mark and clear it.
    _requesting.insert(zoneId);
    Log::Info("[AdManager] Pre-fetching zone " + zoneId);
    lumi::Ref<AdManager> self(this);
    RewardedAdSdk::RequestAd(
        zoneId,
        [self, zoneId](const lumi::AdRecord& ad) {
            if (!self)
                return;
            self->_requesting.erase(zoneId);
            // A show that began during this prefetch takes the ad directly, and it is never stored
            // as ready. The flag is cleared first because the show now waits for its ad, not for a
            // request.
            if (self->WaitsForRequest(zoneId)) {
                self->_pending[zoneId].awaitingRequest = false;
                self->ShowAd(zoneId, ad.responseId);
                return;
            }
            self->_readyResponseIds[zoneId] = ad.responseId;
            Log::Info("[AdManager] Pre-fetch ready  zone=" + zoneId + "  responseId=" + ad.responseId);
        },
        [self, zoneId](const lumi::RequestError& error) {
            if (!self)
                return;
            self->_requesting.erase(zoneId);
            Log::Warning("[AdManager] Pre-fetch error  zone=" + zoneId + "  " + OrUnknown(error.message));
            // With no show waiting, a failed prefetch is only logged; the next show of the zone
            // makes its own request.
            if (self->WaitsForRequest(zoneId))
                self->HandleFailed(zoneId);
        });
}

void AdManager::ShowRewardedAdOrGrantFree(const std::string& zoneId, Callback onRewarded, Callback onFailed) {
    // This path comes before any SDK check, so the reward is granted even when the network never
    // became ready.
    if (HasAdFree()) {
        Log::Info("[AdManager] Ad-free active - granting reward without ad");
        if (onRewarded)
            onRewarded();
        return;
    }
    ShowRewardedAd(zoneId, std::move(onRewarded), std::move(onFailed));
}

void AdManager::ShowRewardedAd(const std::string& zoneId, Callback onRewarded, Callback onFailed) {
    if (!isInitialized) {
        Log::Warning("[AdManager] SDK not initialized.");
        if (onFailed)
            onFailed();
        return;
    }
    // Checked before _pending is written, since the assignment below would overwrite the first
    // show's callbacks.
    if (HasPending(zoneId)) {
        Log::Warning("[AdManager] A show is already pending for zone " + zoneId);
        if (onFailed)
            onFailed();
        return;
    }
    // Ids start at 1, which leaves 0 free to mean any show in TakePending.
    _pending[zoneId] = PendingShow{std::move(onRewarded), std::move(onFailed), false, ++lastShowId_};

    if (auto ready = _readyResponseIds.find(zoneId); ready != _readyResponseIds.end()) {
        // Copied before the erase, which invalidates the iterator. The entry is removed so that
        // the same response is not used for a second show.
        const std::string responseId = ready->second;
        _readyResponseIds.erase(ready);
        ShowAd(zoneId, responseId);
        return;
    }
    Log::Info("[AdManager] No cached ad for " + zoneId + ", requesting...");
    // A request already in flight is reused: the flag makes Prefetch's own callbacks show the ad
    // or report the failure.
    if (_requesting.contains(zoneId))
        _pending[zoneId].awaitingRequest = true;
    else
        RequestThenShow(zoneId);
}

void AdManager::RequestThenShow(const std::string& zoneId) {
    _requesting.insert(zoneId);
    lumi::Ref<AdManager> self(this);
    RewardedAdSdk::RequestAd(
        zoneId,
        [self, zoneId](const lumi::AdRecord& ad) {
            if (!self)
                return;
            self->_requesting.erase(zoneId);
            Log::Info("[AdManager] Request success  responseId=" + ad.responseId);
            // If no show is pending any more, the ad is kept for the next one.
            if (self->HasPending(zoneId))
                self->ShowAd(zoneId, ad.responseId);
            else
                self->_readyResponseIds[zoneId] = ad.responseId;
        },
        [self, zoneId](const lumi::RequestError& error) {
            if (!self)
                return;
            self->_requesting.erase(zoneId);
            Log::Warning("[AdManager] Request error  zone=" + zoneId + "  " + OrUnknown(error.message));
            self->HandleFailed(zoneId);
        });
}

void AdManager::ShowAd(const std::string& zoneId, const std::string& responseId) {
    Log::Info("[AdManager] Showing ad  zone=" + zoneId + "  responseId=" + responseId);
    lumi::Ref<AdManager> self(this);
    // Captured so that late reports of this ad cannot end a newer show. For example, show 1 is
    // rewarded and its callback starts show 2 in the same zone; when ad 1 then closes,
    // HandleFailed gets id 1, finds show 2 pending and leaves it alone.
    const int showId = _pending.contains(zoneId) ? _pending[zoneId].showId : 0;
    RewardedAdSdk::ShowAd(
        responseId, [zoneId](const lumi::AdRecord&) { Log::Info("[AdManager] Ad opened  zone=" + zoneId); },
        [self, zoneId, showId](const lumi::AdRecord&) {
            if (!self)
                return;
            Log::Info("[AdManager] Rewarded!  zone=" + zoneId);
            // Taken out of _pending before it runs, so the callback can start another show of this
            // zone without being refused.
            Callback onRewarded = self->TakePending(zoneId, showId).onRewarded;
            if (onRewarded)
                onRewarded();
            // Tested again because the callback may have destroyed the manager.
            if (self)
                self->Prefetch(zoneId);
        },
        [self, zoneId, showId](const lumi::AdRecord&) {
            if (!self)
                return;
            Log::Info("[AdManager] Ad closed (no reward)  zone=" + zoneId);
            // After the reward this show has nothing pending; closed early, the caller stops waiting.
            self->HandleFailed(zoneId, showId);
            if (self)
                self->Prefetch(zoneId);
        },
        [self, zoneId, showId](const lumi::ShowError& error) {
            if (!self)
                return;
            Log::Warning("[AdManager] Show error  zone=" + zoneId + "  " + OrUnknown(error.message));
            self->HandleFailed(zoneId, showId);
            if (self)
                self->Prefetch(zoneId);
        });
}

bool AdManager::WaitsForRequest(const std::string& zoneId) const {
    auto pending = _pending.find(zoneId);
    return pending != _pending.end() && pending->second.awaitingRequest;
}

AdManager::PendingShow AdManager::TakePending(const std::string& zoneId, int showId) {
    auto pending = _pending.find(zoneId);
    // No match gives an empty PendingShow, whose null callbacks the callers skip.
    if (pending == _pending.end() || (showId != 0 && pending->second.showId != showId))
        return {};
    PendingShow taken = std::move(pending->second);
    _pending.erase(pending);
    return taken;
}

// Request errors pass no id and end whichever show is pending in the zone; ad reports pass the id
// of their own show.
void AdManager::HandleFailed(const std::string& zoneId, int showId) {
    Callback onFailed = TakePending(zoneId, showId).onFailed;
    if (onFailed)
        onFailed();
}
