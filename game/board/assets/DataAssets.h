#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "game/board/assets/DataAsset.h"

// Every data asset of the game, loaded once from assets/Data and kept for the run. Each .json
// file there (sub-folders included, in path order) holds one asset object or a list of them:
//   {"asset": "Screw1", "kind": "ItemData", "itemId": "screw_1", "nextLevelItem": "Screw2"}
// Assets are made by their kind (DataAssetKinds) and read; then every reference between them is
// linked by asset name, so all references to an asset are the one shared instance; last, each
// asset's OnLoaded runs. Bad files and entries are logged and left out.
class DataAssets {
public:
    // Loads everything the first time (or waits for the loading begun in the background); later
    // calls do nothing.
    static void EnsureLoaded();
    // Begins the loading on a worker thread, for start-up to go on beside it; the first use waits
    // for it. Main thread, before anything reads an asset.
    static void LoadInBackground();

    // The asset of that name (the later one when a name is used twice), or none.
    static DataAsset* Find(std::string_view assetName);
    template <class T>
    static T* Find(std::string_view assetName) {
        return dynamic_cast<T*>(Find(assetName));
    }

    // Every loaded asset that is a T, in load order.
    template <class T>
    static std::vector<T*> All() {
        std::vector<T*> found;
        for (DataAsset* asset : AllAssets()) {
            if (T* t = dynamic_cast<T*>(asset))
                found.push_back(t);
        }
        return found;
    }

    // Drops everything loaded, so the next use loads again (tests point the assets root elsewhere).
    // The dropped assets stay alive, so pointers that stores still hold never dangle.
    static void ResetForTests();

private:
    static std::vector<DataAsset*> AllAssets();
    static void Load();
};
