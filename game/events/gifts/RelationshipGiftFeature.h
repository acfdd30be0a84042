#pragma once

// Relationship gifts: their controller for the event manager and their window.
struct RelationshipGiftFeature {
    static void Register();
};
