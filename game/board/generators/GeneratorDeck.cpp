/*
 * Builds a deck from its entries and hands out its items through a list of shuffled indices. The
 * full deck stays untouched by draws, which only shorten the index list, so the list alone records
 * progress. A change to the deck's content must refill both, as BuildDeck and RestoreFromIndices
 * do.
 */
#include "game/board/generators/GeneratorDeck.h"

#include <numeric>
#include <utility>

#include "engine/clock/Random.h"
#include "engine/core/Log.h"
#include "engine/text/Format.h"
#include "game/board/items/ItemData.h"

using lumi::Log;

void GeneratorDeck::Initialize(std::vector<DeckEntry> entries) {
    _entries = std::move(entries);
    BuildDeck();
}

void GeneratorDeck::BuildDeck() {
    FillDeck();
    // For a deck of 4 the list is 0, 1, 2, 3 before the shuffle, so each card comes up once.
    _remainingIndices.resize(_deck.size());
    std::iota(_remainingIndices.begin(), _remainingIndices.end(), 0);
    ShuffleIndices();
    Log::Info(lumi::Format("[GeneratorDeck] Built deck of {0} items", _deck.size()));
}

void GeneratorDeck::ShuffleIndices() {
    lumi::Random::Shuffle(_remainingIndices);
}

ItemData* GeneratorDeck::Draw() {
    if (_remainingIndices.empty()) {
        Log::Info("[GeneratorDeck] Deck empty \u2014 reshuffling");
        BuildDeck();
    }
    // Still empty after a rebuild means that no entry has a positive count.
    if (_remainingIndices.empty())
        return nullptr;
    const int index = _remainingIndices.front();
    _remainingIndices.erase(_remainingIndices.begin());
    ItemData* item = _deck[index];
    if (item) {
        Log::Info(lumi::Format("[GeneratorDeck] Drew index {0}: {1}, {2} remaining", index, item->itemName,
                               _remainingIndices.size()));
    }
    return item;
}

void GeneratorDeck::RestoreFromIndices(std::vector<DeckEntry> entries, const std::vector<int>& savedIndices) {
    _entries = std::move(entries);
    FillDeck();
    _remainingIndices.clear();
    // A saved deck holds no more draws than the full deck: a damaged one cannot lengthen it.
    for (int index : savedIndices) {
        // With 3 cards, saved indices 2, 5, -1, 0 become 2, 0 in that order. If none are left, the
        // next draw rebuilds the deck.
        if (index >= 0 && index < TotalCount() && _remainingIndices.size() < _deck.size())
            _remainingIndices.push_back(index);
    }
    Log::Info(
        lumi::Format("[GeneratorDeck] Restored: {0}/{1} remaining", _remainingIndices.size(), _deck.size()));
}

// The full deck in build order: entries in list order, each item `count` times.
void GeneratorDeck::FillDeck() {
    _deck.clear();
    for (const DeckEntry& entry : _entries) {
        for (int copy = 0; copy < entry.count; ++copy)
            _deck.push_back(entry.item);
    }
}
