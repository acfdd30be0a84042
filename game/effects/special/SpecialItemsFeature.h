#pragma once

// The special items (transmuter, garbage bin, market stall, home, treasure chest): their
// data-asset kinds, effect configs and saved-state rows.
struct SpecialItemsFeature {
    static void Register();
};
