#pragma once

// The dialogue: its settings' data-asset kind, the dialogue manager's scene object and the
// dialogue window.
struct DialogueFeature {
    static void Register();
};
