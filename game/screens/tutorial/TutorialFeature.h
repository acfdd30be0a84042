#pragma once

// The guided tutorial: its steps as data, the tutorial manager and the ten tutorial windows.
struct TutorialFeature {
    static void Register();
};
