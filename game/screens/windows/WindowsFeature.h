#pragma once

// The full-screen windows: the window controller, which builds the window frame on the canvas
// from every window template the features added (GameWindowTemplates).
struct WindowsFeature {
    static void Register();
};
