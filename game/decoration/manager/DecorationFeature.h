#pragma once

// The home: room and decoration data assets, the decoration manager with the migration of older
// room files, the home and vision board windows.
struct DecorationFeature {
    static void Register();
};
