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

bool AdManager::HasAdFree() {
    return lumi::Settings::GetInt("AdFree", 0) == 1;
}

void AdManager::OnSdkInitialized(const std::string& adNetworkName) {
    Log::Info("[AdManager] Network ready: " + adNetworkName);
    isInitialized = true;
    PrefetchAll();
}

void AdManager::PrefetchAll() {
    Prefetch(BubblePopZone());
    Prefetch(SpeedUpZone());
    Prefetch(DailyRewardZone());
}

void AdManager::Prefetch(const std::string& zoneId) {
    if (!isInitialized || _readyResponseIds.contains(zoneId) || _requesting.contains(zoneId))
        return;
    _requesting.insert(zoneId);
    Log::Info("[AdManager] Pre-fetching zone " + zoneId);
    lumi::Ref<AdManager> self(this);
    RewardedAdSdk::RequestAd(
        zoneId,
        [self, zoneId](const lumi::AdRecord& ad) {
            if (!self)
                return;
            self->_requesting.erase(zoneId);
            if (self->WaitsForRequest(zoneId)) {
                self->_awaitingRequest = false;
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
            if (self->WaitsForRequest(zoneId))
                self->HandleFailed();
        });
}

void AdManager::ShowRewardedAdOrGrantFree(const std::string& zoneId, Callback onRewarded, Callback onFailed) {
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
    _pendingOnRewarded = std::move(onRewarded);
    _pendingOnFailed = std::move(onFailed);
    _activeZoneId = zoneId;
    _awaitingRequest = false;

    if (auto ready = _readyResponseIds.find(zoneId); ready != _readyResponseIds.end()) {
        const std::string responseId = ready->second;
        _readyResponseIds.erase(ready);
        ShowAd(zoneId, responseId);
        return;
    }
    Log::Info("[AdManager] No cached ad for " + zoneId + ", requesting...");
    if (_requesting.contains(zoneId))
        _awaitingRequest = true;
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
            if (self->_activeZoneId == zoneId)
                self->ShowAd(zoneId, ad.responseId);
            else
                self->_readyResponseIds[zoneId] = ad.responseId;
        },
        [self, zoneId](const lumi::RequestError& error) {
            if (!self)
                return;
            self->_requesting.erase(zoneId);
            Log::Warning("[AdManager] Request error  zone=" + zoneId + "  " + OrUnknown(error.message));
            self->HandleFailed();
        });
}

void AdManager::ShowAd(const std::string& zoneId, const std::string& responseId) {
    Log::Info("[AdManager] Showing ad  zone=" + zoneId + "  responseId=" + responseId);
    lumi::Ref<AdManager> self(this);
    RewardedAdSdk::ShowAd(
        responseId, [zoneId](const lumi::AdRecord&) { Log::Info("[AdManager] Ad opened  zone=" + zoneId); },
        [self, zoneId](const lumi::AdRecord&) {
            if (!self)
                return;
            Log::Info("[AdManager] Rewarded!  zone=" + zoneId);
            Callback onRewarded = std::move(self->_pendingOnRewarded);
            self->ClearPending();
            if (onRewarded)
                onRewarded();
            if (self)
                self->Prefetch(zoneId);
        },
        [self, zoneId](const lumi::AdRecord&) {
            if (!self)
                return;
            Log::Info("[AdManager] Ad closed (no reward)  zone=" + zoneId);
            self->ClearPending();
            self->Prefetch(zoneId);
        },
        [self, zoneId](const lumi::ShowError& error) {
            if (!self)
                return;
            Log::Warning("[AdManager] Show error  zone=" + zoneId + "  " + OrUnknown(error.message));
            self->HandleFailed();
            if (self)
                self->Prefetch(zoneId);
        });
}

void AdManager::ClearPending() {
    _pendingOnRewarded = nullptr;
    _pendingOnFailed = nullptr;
    _activeZoneId.reset();
    _awaitingRequest = false;
}

void AdManager::HandleFailed() {
    Callback onFailed = std::move(_pendingOnFailed);
    ClearPending();
    if (onFailed)
        onFailed();
}
