#pragma once

#include <vector>

#include "game/board/items/DeckEntry.h"

class ItemData;

// The draw pile of one generator view. A deck is a fixed multiset of items, every entry's item
// repeated `count` times, drawn without replacement in a shuffled order and rebuilt and
// reshuffled when it runs out, so every full deck gives exactly the composition its entries
// list. The remaining order is a list of indices into the fully built deck, which is what the
// generator saves between sessions.
class GeneratorDeck {
public:
    // Stores the entries and builds a shuffled deck from them.
    void Initialize(std::vector<DeckEntry> entries);
    // Rebuilds the full deck from the entries and shuffles a fresh draw order.
    void BuildDeck();
    void ShuffleIndices();
    // The next item; an empty pile is rebuilt first. None when the deck holds no card at all, or
    // for a card without an item (which is used up all the same).
    ItemData* Draw();
    // Rebuilds the full deck from the entries without a shuffle and continues a saved draw
    // order. Indices the deck no longer has (its entries changed since) are dropped.
    void RestoreFromIndices(std::vector<DeckEntry> entries, const std::vector<int>& savedIndices);

    std::vector<int> RemainingIndices() const { return _remainingIndices; }
    int RemainingCount() const { return static_cast<int>(_remainingIndices.size()); }
    int TotalCount() const { return static_cast<int>(_deck.size()); }

private:
    void FillDeck();

    std::vector<ItemData*> _deck;  // the full deck in build order
    std::vector<DeckEntry> _entries;
    std::vector<int> _remainingIndices;  // into _deck, front drawn next
};
