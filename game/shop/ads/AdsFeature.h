#pragma once

// The rewarded ads: the ad manager and the ad starter on one scene object, "Ads".
struct AdsFeature {
    static void Register();
};
