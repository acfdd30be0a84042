#pragma once

// The daily word game: its controller for the event manager, its reward track and its window.
struct WordGameFeature {
    static void Register();
};
