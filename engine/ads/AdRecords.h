#pragma once

#include <string>
#include <vector>

namespace lumi {

// One ad the SDK has ready: the response id to show it by and the zone it was requested for.
struct AdRecord {
    std::string responseId;
    std::string zoneId;
};

// A request that found no ad.
struct RequestError {
    std::string zoneId;
    std::string message;
};

// An ad that could not be shown.
struct ShowError {
    std::string message;
};

// A start of the SDK that failed: where it failed, the ad networks concerned and why.
struct InitError {
    std::string domain;
    std::vector<std::string> adNetworks;
    std::string message;

    // "domain=LocalAds networks=[LocalAds] message=..." for the log.
    std::string ToString() const {
        std::string networks;
        for (const std::string& network : adNetworks)
            networks += (networks.empty() ? "" : ", ") + network;
        return "domain=" + domain + " networks=[" + networks + "] message=" + message;
    }
};

}  // namespace lumi
