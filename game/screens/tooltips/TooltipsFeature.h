#pragma once

// The tooltips: the tooltip manager's scene object.
struct TooltipsFeature {
    static void Register();
};
