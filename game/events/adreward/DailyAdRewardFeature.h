#pragma once

// The daily ad reward: its controller for the event manager and its window.
struct DailyAdRewardFeature {
    static void Register();
};
