#pragma once

#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/data/Json.h"
#include "engine/data/Resources.h"
#include "game/orders/Order.h"

// How far the player has got with the orders of one level.
struct OrderLevelStats {
    int level = 0;
    int totalOrders = 0;
    int completedOrders = 0;
    int availableOrders = 0;

    float CompletionPercentage() const {
        return totalOrders <= 0 ? 0.f
                                : static_cast<float>(completedOrders) / static_cast<float>(totalOrders) * 100;
    }
    bool IsLevelComplete() const { return totalOrders > 0 && completedOrders >= totalOrders; }
};

// Every order of the game, read once at start-up and kept by level for the run. The shipped order
// files (the resource folder "Orders", or the streaming folder's "Orders" when the resources have
// none) are copied into the data folder's "Orders/" on the first run; from then on only those
// writable copies are read, and every completion or reset is written back into the copy its order
// came from, written whole through a temporary file.
//
// The store keeps the files whole and their ids stable: an order id met twice is reported and the
// later order gets a new id, a generated id is written back at once, a shipped file that has no
// copy yet (a game update) is copied in beside the existing copies, and a copy that cannot be read
// is set aside as "<name>.json.corrupt" and its shipped file copied in its place.
class OrderDatabase {
public:
    // The root record of an order file.
    struct OrderCollection {
        std::vector<Order> orders;
    };

    static void Initialize();
    static bool IsInitialized() { return _isInitialized; }

    // Levels 1 to `level`, ascending, each level's orders in load order, completed ones included.
    static std::vector<std::shared_ptr<Order>> GetOrdersForLevel(int level);
    // The same without the completed ones.
    static std::vector<std::shared_ptr<Order>> GetAvailableOrders(int playerLevel);
    static std::vector<std::shared_ptr<Order>> GetOrdersForSpecificLevel(int level);
    static int GetTotalOrderCountForLevel(int level);
    static OrderLevelStats GetLevelStats(int level);
    static std::vector<std::string> GetOrderIdsForLevel(int level);
    static bool OrderExists(const std::string& orderId);
    static std::shared_ptr<Order> GetOrderById(const std::string& orderId);

    // Set or clear the completion flag and rewrite the order's file.
    static void MarkOrderAsCompleted(const std::string& orderId);
    static void ResetOrderCompletion(const std::string& orderId);
    // Reopens the level's completed orders and rewrites the files they came from.
    static void ResetAllOrdersForLevel(int level);

    // Writes the named file ("Level01", without folder or extension) from memory.
    static void SaveOrderFile(const std::string& fileName);
    static void SaveAllOrderFiles();
    static std::string GetWritableOrdersPath();

    static void DebugFileLocations();
    static void DebugLevelStats();

    // Reads an order file's text; false with the reason when it holds no order collection.
    // Every order file, shipped or written by us, comes in through here.
    static bool ParseOrderFile(std::string_view text, OrderCollection& collection, std::string& error);

    // Forgets everything loaded, so the next use loads again.
    static void ResetForTests();

private:
    using LevelList = std::pair<int, std::vector<std::shared_ptr<Order>>>;
    // A shipped order file: its name and where to read it.
    struct ShippedFile {
        std::string name;
        std::string path;  // for log lines
        bool fromStreamingFolder = false;
    };

    static void EnsureInitialized();
    static std::vector<LevelList>::iterator FindLevel(int level);
    static void SetCompletion(const std::string& orderId, bool completed, const char* savedLine);

    // Loading (OrderDatabaseLoading.cpp).
    static void LoadOrderFiles();
    static void LoadFromWritableLocation(const std::vector<std::string>& files);
    static void LoadFromStreamingAssetsAndCopy();
    static void LoadFromStreamingAssetsOnly(const std::vector<ShippedFile>& files);
    static void CopyNewShippedFiles(const std::vector<std::string>& writableFiles);
    static void SetAsideAndRestore(const std::string& name);
    static bool LoadAndCopyShipped(const ShippedFile& file, const char* loadingLine, const char* failureLine);
    static std::vector<ShippedFile> ShippedFiles();
    // Names of the files in the "Orders" folder of an asset folder.
    static std::vector<std::string> ListShipped(lumi::AssetFolder root);
    static bool ReadShipped(const ShippedFile& file, std::string& text);
    // Adds a file's orders to the store; false, adding nothing, when the text holds no order file.
    static bool ProcessOrderFile(const std::string& fileName, std::string_view jsonContent,
                                 std::string& error);
    static std::string GeneratedId(const std::string& fileName, const std::string& customerId);
    static void WriteBackGeneratedIds();

    static inline std::vector<LevelList> _levelOrders;                        // levels in the order first met
    static inline std::unordered_map<std::string, std::string> _fileNameMap;  // order id -> file name
    static inline std::set<std::string> _filesWithNewIds;
    static inline bool _isInitialized = false;
};

LUMI_JSON_RECORD(OrderDatabase::OrderCollection, orders)
