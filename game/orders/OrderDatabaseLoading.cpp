// Where the order store's orders come from: the writable copies in the data folder, or the
// shipped files that are copied there on the first run, and how one file's orders join the store.
#include <algorithm>
#include <filesystem>
#include <optional>
#include <system_error>

#include "engine/core/Log.h"
#include "engine/data/DataFolder.h"
#include "engine/data/Guid.h"
#include "engine/data/Resources.h"
#include "engine/text/Format.h"
#include "game/orders/OrderDatabase.h"

using lumi::AssetFolder;
using lumi::DataFolder;
using lumi::Format;
using lumi::Log;
using lumi::Resources;

namespace {

constexpr const char* kFolder = "Orders";
constexpr const char* kCorruptSuffix = ".corrupt";

// For the name "level1" this gives "Orders/level1.json". The path is relative, so it serves both
// the data folder and the StreamingAssets lookups.
std::string WritableFile(const std::string& name) {
    return std::string(kFolder) + "/" + name + ".json";
}

// Used for log messages only; when the data folder gives no path, the relative one is shown
// instead.
std::string FullPath(const std::string& relative) {
    const std::optional<std::filesystem::path> path = DataFolder::PathOf(relative);
    return path ? path->string() : relative;
}

// Only the last extension goes: "level1.json" becomes "level1", and "a.b.json" becomes "a.b". This
// stem is the name by which writable and shipped files are matched.
std::string Stem(const std::string& fileName) {
    return std::filesystem::path(fileName).stem().string();
}

}  // namespace

void OrderDatabase::Initialize() {
    if (_isInitialized)
        return;
    // The level lists, the id-to-file map and the set of files to rewrite describe the same load,
    // so they are emptied together. An id left in the map would make a freshly loaded order look
    // like a duplicate.
    _levelOrders.clear();
    _fileNameMap.clear();
    _filesWithNewIds.clear();
    LoadOrderFiles();
    // Must follow the loading, which is what records the files that were given new ids.
    WriteBackGeneratedIds();
    _isInitialized = true;
    size_t total = 0;
    for (const LevelList& list : _levelOrders)
        total += list.second.size();
    Log::Info(Format("OrderDatabase initialized with {0} total orders across {1} levels", total,
                     _levelOrders.size()));
}

void OrderDatabase::LoadOrderFiles() {
    // One writable .json file is enough to choose the player's copies as the main source. The
    // shipped files then only fill in for names that are missing or copies that cannot be used.
    const std::vector<std::string> writable = DataFolder::List(kFolder, ".json");
    if (!writable.empty()) {
        Log::Info("Loading order files from writable location");
        LoadFromWritableLocation(writable);
        // Compares against the listing taken before loading. A file that was just set aside and
        // restored is still in that listing, so its orders are not loaded a second time.
        CopyNewShippedFiles(writable);
        return;
    }
    Log::Info("Loading order files from StreamingAssets and copying to writable location");
    LoadFromStreamingAssetsAndCopy();
}

void OrderDatabase::LoadFromWritableLocation(const std::vector<std::string>& files) {
    for (const std::string& file : files) {
        const std::string name = Stem(file);
        const std::string relative = std::string(kFolder) + "/" + file;
        const std::optional<std::string> text = DataFolder::ReadText(relative);
        if (!text) {
            // Too large to read, or unreadable: set aside like a file that does not parse.
            Log::Error("Failed to load order file from writable location " + FullPath(relative) +
                       ": the file could not be read");
            SetAsideAndRestore(name);
            // One bad file does not stop the others; the loop goes on with the next copy.
            continue;
        }
        Log::Info("Loading order file from writable location: " + name);
        std::string error;
        // A file that fails to parse has added no orders to the store, so loading the shipped file
        // in its place cannot double them.
        if (!ProcessOrderFile(name, *text, error)) {
            Log::Error("Failed to load order file from writable location " + FullPath(relative) + ": " +
                       error);
            SetAsideAndRestore(name);
        }
    }
}

// A copy that cannot be read keeps what the player did in it only in that text: it is kept
// aside, never overwritten, and the shipped file takes its place.
void OrderDatabase::SetAsideAndRestore(const std::string& name) {
    const std::optional<std::string> aside = DataFolder::SetAside(WritableFile(name), WritableFile(name) + kCorruptSuffix);
    // If the copy could not be moved aside, nothing is restored: LoadAndCopyShipped writes to that
    // same path and would overwrite the text that should be kept.
    if (!aside)
        return;
    Log::Warning("Order file " + name + " was set aside as " + FullPath(*aside));
    const std::vector<ShippedFile> shipped = ShippedFiles();
    auto found =
        std::find_if(shipped.begin(), shipped.end(), [&](const ShippedFile& f) { return f.name == name; });
    // A file the game does not ship has no replacement. Its text stays under the set-aside name
    // and the remaining files still load.
    if (found == shipped.end()) {
        Log::Warning("No shipped order file " + name + " to restore; its orders are left out");
        return;
    }
    if (LoadAndCopyShipped(*found, "Restoring shipped order file: ", "Failed to restore order file "))
        Log::Info("Restored " + name + ".json from the shipped order files");
}

// A game update can ship files the player's copies do not have yet.
void OrderDatabase::CopyNewShippedFiles(const std::vector<std::string>& writableFiles) {
    // Names are compared without extension, since ShippedFile holds bare names while the listing
    // holds file names. With "a.json" on the writable side and "a" and "b" shipped, only "b" is
    // loaded and copied.
    for (const ShippedFile& file : ShippedFiles()) {
        const bool known = std::any_of(writableFiles.begin(), writableFiles.end(),
                                       [&](const std::string& copy) { return Stem(copy) == file.name; });
        if (!known)
            LoadAndCopyShipped(file, "Loading and copying new order file: ", "Failed to process order file ");
    }
}

void OrderDatabase::LoadFromStreamingAssetsAndCopy() {
    const std::vector<ShippedFile> files = ShippedFiles();
    if (files.empty()) {
        Log::Warning("No order files found in Resources/Orders or StreamingAssets/Orders folder!");
        return;
    }
    // ShippedFiles takes its whole result from one source, so the first entry's flag holds for the
    // full list.
    if (files.front().fromStreamingFolder) {
        LoadFromStreamingAssetsOnly(files);
        return;
    }
    // The folder is made before the first copy is written into it.
    DataFolder::CreateFolder(kFolder);
    for (const ShippedFile& file : files)
        LoadAndCopyShipped(file, "Loading and copying order file: ", "Failed to process order file ");
}

void OrderDatabase::LoadFromStreamingAssetsOnly(const std::vector<ShippedFile>& files) {
    DataFolder::CreateFolder(kFolder);
    for (const ShippedFile& file : files)
        LoadAndCopyShipped(file, "Loading order file from StreamingAssets: ",
                           "Failed to load order file from StreamingAssets ");
}

// Reads, parses into the store, then writes the copy, in that order, so a file that does not parse
// is never copied to the writable folder. False can also mean that only the write failed; the
// orders are then in the store for this run, but without a new copy on disk.
bool OrderDatabase::LoadAndCopyShipped(const ShippedFile& file, const char* loadingLine,
                                       const char* failureLine) {
    // Failures of a streaming file name its path, those of a resource its name.
    const std::string named = file.fromStreamingFolder ? file.path : file.name;
    std::string text;
    if (!ReadShipped(file, text)) {
        Log::Error(failureLine + named + ": the file could not be read");
        return false;
    }
    Log::Info(loadingLine + file.name);
    std::string error;
    if (!ProcessOrderFile(file.name, text, error)) {
        Log::Error(failureLine + named + ": " + error);
        return false;
    }
    // The copy is the shipped text exactly as read. Ids generated while parsing are not in it yet;
    // they reach the file when WriteBackGeneratedIds runs at the end of Initialize.
    if (!DataFolder::WriteText(WritableFile(file.name), text)) {
        Log::Error(failureLine + named + ": the copy could not be written");
        return false;
    }
    if (!file.fromStreamingFolder)
        Log::Info("Copied " + file.name + ".json to writable location");
    return true;
}

// A missing folder only means no files there (listing it would log an error).
std::vector<std::string> OrderDatabase::ListShipped(AssetFolder root) {
    std::error_code error;
    if (!std::filesystem::is_directory(Resources::FolderPath(root) / kFolder, error))
        return {};
    return Resources::ListFolder(kFolder, root);
}

// Resources has priority: StreamingAssets is looked at only when Resources lists no order files,
// and the two are never mixed.
std::vector<OrderDatabase::ShippedFile> OrderDatabase::ShippedFiles() {
    std::vector<ShippedFile> files;
    for (const std::string& name : ListShipped(AssetFolder::Resources)) {
        const auto path = Resources::Find(std::string(kFolder) + "/" + name);
        // A resource is listed even when its path is not found, with its name standing in. A
        // failure then shows up when ReadShipped tries to load it, while a streaming entry without
        // a path is left out.
        files.push_back({name, path ? path->string() : name, false});
    }
    if (!files.empty())
        return files;
    for (const std::string& name : ListShipped(AssetFolder::StreamingAssets)) {
        const auto path = Resources::Find(WritableFile(name), AssetFolder::StreamingAssets);
        if (path)
            files.push_back({name, path->string(), true});
    }
    return files;
}

// The text argument is changed only when the read succeeds.
bool OrderDatabase::ReadShipped(const ShippedFile& file, std::string& text) {
    const std::optional<std::string> read =
        file.fromStreamingFolder ? Resources::LoadText(WritableFile(file.name), AssetFolder::StreamingAssets)
                                 : Resources::LoadText(std::string(kFolder) + "/" + file.name);
    if (read)
        text = *read;
    return read.has_value();
}

bool OrderDatabase::ProcessOrderFile(const std::string& fileName, std::string_view jsonContent,
                                     std::string& error) {
    OrderCollection collection;
    // The whole text is parsed into a local collection first, so a parse error returns before the
    // store is touched.
    if (!ParseOrderFile(jsonContent, collection, error))
        return false;
    for (Order& record : collection.orders) {
        auto order = std::make_shared<Order>(std::move(record));
        // Each order needs a unique id, because the id is the key that leads back to its file. An
        // order without one gets a generated id, and its file is noted for rewriting.
        if (order->orderId.empty()) {
            order->orderId = GeneratedId(fileName, order->customerId);
            _filesWithNewIds.insert(fileName);
        } else if (auto earlier = _fileNameMap.find(order->orderId); earlier != _fileNameMap.end()) {
            // On a clash the order loaded first keeps its id and the later one is renamed. This
            // also catches two orders with the same id in one file, since each id is registered
            // before the next order is examined.
            const std::string fresh = GeneratedId(fileName, order->customerId);
            Log::Warning("Order id " + order->orderId + " in " + fileName + " is already used in " +
                         earlier->second + "; that order is now " + fresh);
            order->orderId = fresh;
            _filesWithNewIds.insert(fileName);
        }
        // Registered only after the id is final, so the map never holds the discarded duplicate
        // under the wrong file.
        _fileNameMap[order->orderId] = fileName;
        // Levels start at 1: an unlock level of 0 or below is moved to 1 before the order is filed
        // by level.
        if (order->unlockLevel <= 0)
            order->unlockLevel = 1;
        // Rows with a quantity of zero or less are only reported here; they stay in requiredItems.
        for (const Order::OrderItem& row : order->requiredItems) {
            if (row.quantity <= 0)
                Log::Warning(Format("Order {0} asks for {1} x{2}; the line is ignored", order->orderId,
                                    row.itemId, row.quantity));
        }
        // Orders are grouped by unlock level across files. The first order of a level appends a
        // new list, and later ones join it, whichever file they come from.
        auto list = FindLevel(order->unlockLevel);
        if (list == _levelOrders.end())
            list = _levelOrders.insert(_levelOrders.end(), LevelList{order->unlockLevel, {}});
        // The pointer is moved into the list, so this has to be the last use of it in the loop.
        list->second.push_back(std::move(order));
    }
    return true;
}

// For the file "level1" and the customer "anna" the result is "level1_anna_" followed by the first
// eight characters of a new Guid. The random part tells apart several orders of one customer in
// one file.
std::string OrderDatabase::GeneratedId(const std::string& fileName, const std::string& customerId) {
    return fileName + "_" + customerId + "_" + lumi::Guid::New().substr(0, 8);
}

// Generated ids only hold across starts once their file is written with them.
void OrderDatabase::WriteBackGeneratedIds() {
    // The names are those ProcessOrderFile recorded, without folder or extension.
    for (const std::string& file : _filesWithNewIds)
        SaveOrderFile(file);
    _filesWithNewIds.clear();
}
