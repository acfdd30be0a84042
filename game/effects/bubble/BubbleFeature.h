#pragma once

// Bubbles: the bubble config's and the spawner settings' data-asset kinds, and the saved bubble.
struct BubbleFeature {
    static void Register();
};
