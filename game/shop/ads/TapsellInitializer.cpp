/*
 * Starts the ad SDK and passes its ready report on to the AdManager.
 */
#include "game/shop/ads/TapsellInitializer.h"

#include "engine/ads/AdSettings.h"
#include "engine/ads/RewardedAdSdk.h"
#include "engine/core/Log.h"
#include "game/shop/ads/AdManager.h"

void TapsellInitializer::Initialize() {
    lumi::RewardedAdSdk::Initialize(
        lumi::AdSettings::AppKey(),
        [](const std::string& adNetworkName) {
            lumi::Log::Info(adNetworkName + " Initialized Successfully.");
            // Looked up when the report arrives, not captured earlier, so a report with no manager
            // present is only logged.
            if (AdManager* ads = AdManager::Instance())
                ads->OnSdkInitialized(adNetworkName);
        },
        [](const lumi::InitError& error) { lumi::Log::Warning(error.ToString()); });
    lumi::RewardedAdSdk::SetDebugMode(3);
    lumi::RewardedAdSdk::SetConsent(true);
}
