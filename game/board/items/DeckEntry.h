#pragma once

class ItemData;

// One line of a generator's deck: an item and how many copies of it one full deck holds.
struct DeckEntry {
    ItemData* item = nullptr;
    int count = 0;
};
