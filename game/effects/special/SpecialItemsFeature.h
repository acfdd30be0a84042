#pragma once

// The special items (transmuter, garbage bin, market stall, home, treasure chest): their
// data-asset kinds.
struct SpecialItemsFeature {
    static void Register();
};
