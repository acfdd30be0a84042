#pragma once

// The home's rooms: the decoration manager's scene object.
struct DecorationFeature {
    static void Register();
};
