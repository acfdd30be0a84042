#pragma once

// The UI targets that rewards fly to: the registry's scene object.
struct UITargetsFeature {
    static void Register();
};
