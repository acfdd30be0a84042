#pragma once

// The loading window of the start-up.
struct LoadingWindowFeature {
    static void Register();
};
