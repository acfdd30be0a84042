/*
 * Loads the data assets into one process-wide library and answers lookups from it. Load lists the
 * files, then a Loader parses each one, creates and reads its entries and gathers their
 * references. Once all files are read, the references are linked by name, and then OnLoaded runs.
 * This happens on first use or on a worker begun earlier; lookups go through EnsureLoaded, which
 * waits for that worker. The library owns the assets and callers get plain pointers.
 */
#include "game/board/assets/DataAssets.h"

#include <algorithm>
#include <filesystem>
#include <future>
#include <map>
#include <string>
#include <system_error>

#include "engine/core/Log.h"
#include "engine/data/FileIO.h"
#include "engine/data/Json.h"
#include "engine/data/Resources.h"
#include "game/board/assets/AssetReader.h"
#include "game/board/assets/DataAssetKinds.h"

namespace {

namespace fs = std::filesystem;
using lumi::JsonValue;
using lumi::Log;

// The kind and file are kept for the warnings about mismatched links and repeated names.
struct LoadedAsset {
    std::unique_ptr<DataAsset> asset;
    std::string kind;
    std::string file;
};

struct Library {
    bool loaded = false;
    std::vector<LoadedAsset> assets;  // load order
    // Holds indexes into assets rather than pointers, because the vector reallocates while it
    // grows.
    std::map<std::string, size_t, std::less<>> byName;
};

Library& TheLibrary() {
    static Library library;
    return library;
}

// The loading begun by LoadInBackground, until the first use has waited for it.
std::future<void>& Pending() {
    static std::future<void> pending;
    return pending;
}

// The .json files under the data folder, by path relative to it.
std::vector<std::string> DataFiles(const fs::path& folder) {
    std::vector<std::string> files;
    std::error_code error;
    if (!fs::is_directory(folder, error)) {
        Log::Warning("No data assets: the folder " + folder.string() + " is missing");
        return files;
    }
    // The error_code overloads report a failure in error instead of throwing, and the files found
    // before it are still returned.
    for (auto it = fs::recursive_directory_iterator(folder, error); !error && it != fs::end(it);
         it.increment(error)) {
        if (it->is_regular_file(error) && it->path().extension() == ".json")
            files.push_back(fs::relative(it->path(), folder, error).generic_string());
    }
    if (error)
        Log::Error("Could not list the data folder " + folder.string() + ": " + error.message());
    // Directory order is unspecified; sorting fixes the load order, and with it which asset wins a
    // repeated name.
    std::sort(files.begin(), files.end());
    return files;
}

// One Loader serves all files, so links_ gathers references across them and an asset may name one
// from a later file.
class Loader {
public:
    explicit Loader(Library& library) : library_(library) {}

    void LoadFile(const fs::path& folder, const std::string& file) {
        auto text = lumi::FileIO::Read(folder / file);
        if (!text)
            return;
        // Needed only during this call, since pending links copy their strings out of it.
        JsonValue json;
        std::string error;
        if (!lumi::Json::Parse(*text, json, error)) {
            Log::Error("Broken data file " + file + ": " + error);
            return;
        }
        if (!json.is_array()) {
            // A file holding a single record is reported as entry 0.
            LoadEntry(json, file, 0);
            return;
        }
        for (size_t i = 0; i < json.size(); ++i)
            LoadEntry(json[i], file, i);
    }

    void LinkAll() {
        for (PendingAssetLink& link : links_)
            Link(link);
        links_.clear();
    }

private:
    void LoadEntry(const JsonValue& entry, const std::string& file, size_t index) {
        const std::string where = "Data file " + file + ", entry " + std::to_string(index);
        const std::string name = TextMember(entry, "asset");
        const std::string kind = TextMember(entry, "kind");
        // TextMember gives "" for an entry that is no object and for a member that is absent or
        // not a string, so this one test covers all of those.
        if (name.empty() || kind.empty()) {
            Log::Warning(where + " has no \"asset\" name or no \"kind\"; it is left out");
            return;
        }
        std::unique_ptr<DataAsset> asset = DataAssetKinds::Create(kind);
        if (!asset) {
            Log::Warning(where + " (" + name + ") is of the unknown kind \"" + kind + "\"; it is left out");
            return;
        }
        asset->SetAssetName(name);
        AssetReader reader(entry, "Data asset " + name, links_);
        asset->Read(reader);
        // Read has stored addresses of the record's slots in links_. They stay valid because only
        // the owning pointer moves into the library, while the record keeps its place on the heap.
        Add({std::move(asset), kind, file});
    }

    void Add(LoadedAsset loaded) {
        const std::string& name = loaded.asset->AssetName();
        if (auto it = library_.byName.find(name); it != library_.byName.end()) {
            Log::Warning("Data asset name \"" + name + "\" is used twice (" +
                         library_.assets[it->second].file + " and " + loaded.file +
                         "); references go to the later one");
        }
        // The index is taken before push_back: with 4 assets held, the new one gets index 4. A
        // repeated name is pointed at the later asset, but the earlier one stays in assets, so it
        // still gets OnLoaded and is still listed by AllAssets.
        library_.byName[name] = library_.assets.size();
        library_.assets.push_back(std::move(loaded));
    }

    void Link(PendingAssetLink& link) {
        const std::string prefix =
            link.where + ": member \"" + link.member + "\" names \"" + link.target + "\"";
        auto it = library_.byName.find(link.target);
        if (it == library_.byName.end()) {
            Log::Warning(prefix + ", which no data asset is called; it stays empty");
            return;
        }
        const LoadedAsset& target = library_.assets[it->second];
        // The cast has to go through the type key, since assign turns the void* straight back into
        // the member's type. A base class of the target fits too; an unrelated type gives null and
        // the slot is left untouched.
        void* cast = DataAssetKinds::Cast(link.typeKey, *target.asset);
        if (!cast) {
            Log::Warning(prefix + ", which is a " + target.kind + ", not a " +
                         DataAssetKinds::TypeName(link.typeKey) + "; it stays empty");
            return;
        }
        link.assign(cast);
    }

    static std::string TextMember(const JsonValue& entry, const char* member) {
        if (!entry.is_object())
            return {};
        auto it = entry.find(member);
        return it != entry.end() && it->is_string() ? it->get<std::string>() : std::string();
    }

    Library& library_;
    std::vector<PendingAssetLink> links_;
};

}  // namespace

void DataAssets::EnsureLoaded() {
    // get() waits, rethrows anything the worker threw and leaves the future invalid, so later
    // calls skip this step.
    if (Pending().valid())
        Pending().get();
    if (!TheLibrary().loaded)
        Load();
}

void DataAssets::LoadInBackground() {
    if (!TheLibrary().loaded && !Pending().valid())
        Pending() = std::async(std::launch::async, &DataAssets::Load);
}

void DataAssets::Load() {
    Library& library = TheLibrary();
    // Set at the start, so true means that loading has begun, not that it has finished;
    // EnsureLoaded therefore waits for a pending worker before it looks at the flag.
    library.loaded = true;

    const fs::path folder = lumi::Resources::FolderPath(lumi::AssetFolder::Data);
    const std::vector<std::string> files = DataFiles(folder);
    Loader loader(library);
    for (const std::string& file : files)
        loader.LoadFile(folder, file);
    loader.LinkAll();
    // Runs after LinkAll, so an asset can follow its references here. The order is load order, so
    // an asset it refers to may not have had its own OnLoaded yet.
    for (LoadedAsset& loaded : library.assets)
        loaded.asset->OnLoaded();
    Log::Info("Loaded " + std::to_string(library.assets.size()) + " data assets from " +
              std::to_string(files.size()) + " files");
}

DataAsset* DataAssets::Find(std::string_view assetName) {
    EnsureLoaded();
    Library& library = TheLibrary();
    auto it = library.byName.find(assetName);
    return it == library.byName.end() ? nullptr : library.assets[it->second].asset.get();
}

std::vector<DataAsset*> DataAssets::AllAssets() {
    EnsureLoaded();
    std::vector<DataAsset*> all;
    for (const LoadedAsset& loaded : TheLibrary().assets)
        all.push_back(loaded.asset.get());
    return all;
}

// What a store or an earlier test still points at stays alive; only the next use loads afresh.
void DataAssets::ResetForTests() {
    // Waits for the worker, which would otherwise still be filling the library while it is moved
    // away.
    if (Pending().valid())
        Pending().get();
    // Moving a Library moves the owning pointers, not the assets, so their addresses do not
    // change.
    static std::vector<Library> dropped;
    dropped.push_back(std::move(TheLibrary()));
    // The moved-from library would still have loaded set to true, since moving a bool copies it,
    // and the next use would then skip loading.
    TheLibrary() = Library();
}
