#pragma once

#include <string>
#include <vector>

#include "game/board/items/DeckEntry.h"

class GeneratorDeck;

// Keeps each generator kind's remaining draw order in the key/value settings under "Deck_" and
// the generator definition's asset name, so the order survives restarts. Every view of one kind
// reads and writes the same key.
class GeneratorDeckStore {
public:
    static std::string Key(const std::string& generatorAssetName);

    // Writes the deck's remaining order under the key and saves the settings.
    static void Save(const GeneratorDeck& deck, const std::string& key);

    // Continues the order saved under the key and answers true. With nothing saved, or with text
    // that holds no saved deck (logged), builds and shuffles a fresh deck from the entries instead;
    // the fresh deck is written at its first draw.
    static bool RestoreOrBuild(GeneratorDeck& deck, const std::vector<DeckEntry>& entries,
                               const std::string& key);
};
