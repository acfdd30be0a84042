#pragma once

// The item definitions: their data-asset kinds.
struct ItemsFeature {
    static void Register();
};
