/*
 * Saves a deck's remaining order as JSON text in the settings and, on the way back, either
 * continues it or starts a new deck.
 */
#include "game/board/generators/GeneratorDeckStore.h"

#include "engine/core/Log.h"
#include "engine/data/Json.h"
#include "engine/data/Settings.h"
#include "game/board/generators/DeckSaveData.h"
#include "game/board/generators/GeneratorDeck.h"

using lumi::Settings;

std::string GeneratorDeckStore::Key(const std::string& generatorAssetName) {
    return "Deck_" + generatorAssetName;
}

void GeneratorDeckStore::Save(const GeneratorDeck& deck, const std::string& key) {
    Settings::SetString(key, lumi::Json::Dump(DeckSaveData{deck.RemainingIndices()}));
    Settings::Save();
}

bool GeneratorDeckStore::RestoreOrBuild(GeneratorDeck& deck, const std::vector<DeckEntry>& entries,
                                        const std::string& key) {
    const std::string text = Settings::GetString(key);
    // Empty text is treated as nothing saved and goes to the fresh deck without a warning.
    if (!text.empty()) {
        DeckSaveData saved;
        std::string error;
        if (lumi::Json::Parse(text, saved, error)) {
            // A saved order with no indices left is also a restored deck; its first draw then
            // rebuilds and shuffles it.
            deck.RestoreFromIndices(entries, saved.indices);
            return true;
        }
        lumi::Log::Warning("[Generator] Saved deck " + key + " is unreadable, starting a new deck: " + error);
    }
    deck.Initialize(entries);
    return false;
}
