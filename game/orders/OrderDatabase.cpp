/*
 * Answers queries on the orders held in memory, changes their completion flags and rewrites the
 * files concerned. The lookups load the store on first use and hand out the shared records
 * themselves, so a change made by a caller is a change to the store. For writing, the map from
 * order id to file name leads back from a record to its file, and a save rebuilds that whole file
 * from the records in memory.
 */
#include "game/orders/OrderDatabase.h"

#include <algorithm>
#include <optional>

#include "engine/core/Log.h"
#include "engine/data/DataFolder.h"
#include "engine/text/Format.h"

using lumi::Format;
using lumi::Log;

namespace {

constexpr const char* kWritableFolder = "Orders";

}  // namespace

void OrderDatabase::EnsureInitialized() {
    if (!_isInitialized)
        Initialize();
}

// Does not load the store, so callers run EnsureInitialized first. The search is linear because
// the levels are not kept sorted.
std::vector<OrderDatabase::LevelList>::iterator OrderDatabase::FindLevel(int level) {
    return std::find_if(_levelOrders.begin(), _levelOrders.end(),
                        [level](const LevelList& list) { return list.first == level; });
}

// ---- Queries

std::vector<std::shared_ptr<Order>> OrderDatabase::GetOrdersForLevel(int level) {
    EnsureInitialized();
    std::vector<std::shared_ptr<Order>> orders;
    // Counting up gives ascending levels whatever order the store holds them in: with levels
    // stored as 3, 1, asking for 3 returns the orders of 1, then those of 3. Levels without orders
    // are skipped, and a level of 0 or less gives an empty list.
    for (int k = 1; k <= level; ++k) {
        auto list = FindLevel(k);
        if (list != _levelOrders.end())
            orders.insert(orders.end(), list->second.begin(), list->second.end());
    }
    return orders;
}

std::vector<std::shared_ptr<Order>> OrderDatabase::GetAvailableOrders(int playerLevel) {
    std::vector<std::shared_ptr<Order>> orders = GetOrdersForLevel(playerLevel);
    // Erases from the returned copy only; the store keeps its completed orders.
    std::erase_if(orders, [](const std::shared_ptr<Order>& order) { return order->isCompleted; });
    return orders;
}

std::vector<std::shared_ptr<Order>> OrderDatabase::GetOrdersForSpecificLevel(int level) {
    EnsureInitialized();
    auto list = FindLevel(level);
    return list == _levelOrders.end() ? std::vector<std::shared_ptr<Order>>{} : list->second;
}

int OrderDatabase::GetTotalOrderCountForLevel(int level) {
    return static_cast<int>(GetOrdersForSpecificLevel(level).size());
}

OrderLevelStats OrderDatabase::GetLevelStats(int level) {
    OrderLevelStats stats;
    stats.level = level;
    for (const std::shared_ptr<Order>& order : GetOrdersForSpecificLevel(level)) {
        ++stats.totalOrders;
        // Each order raises exactly one of the two counters, so they add up to the total: three
        // orders with one completed give 1 and 2.
        ++(order->isCompleted ? stats.completedOrders : stats.availableOrders);
    }
    return stats;
}

std::vector<std::string> OrderDatabase::GetOrderIdsForLevel(int level) {
    std::vector<std::string> ids;
    for (const std::shared_ptr<Order>& order : GetOrdersForSpecificLevel(level))
        ids.push_back(order->orderId);
    return ids;
}

bool OrderDatabase::OrderExists(const std::string& orderId) {
    return GetOrderById(orderId) != nullptr;
}

// Scans all levels and returns the first match, which relies on ids being unique across files. An
// unknown id gives null.
std::shared_ptr<Order> OrderDatabase::GetOrderById(const std::string& orderId) {
    EnsureInitialized();
    for (const LevelList& list : _levelOrders) {
        for (const std::shared_ptr<Order>& order : list.second) {
            if (order->orderId == orderId)
                return order;
        }
    }
    return nullptr;
}

// ---- Completion and resets

void OrderDatabase::MarkOrderAsCompleted(const std::string& orderId) {
    SetCompletion(orderId, true, " marked as completed and saved to file");
}

void OrderDatabase::ResetOrderCompletion(const std::string& orderId) {
    SetCompletion(orderId, false, " completion status reset and saved to file");
}

// The common path for completing and reopening. The text passed in starts with a space because it
// is appended straight to the id in the log line.
void OrderDatabase::SetCompletion(const std::string& orderId, bool completed, const char* savedLine) {
    const std::string missing = "Order " + orderId + " not found or file mapping missing";
    const std::shared_ptr<Order> order = GetOrderById(orderId);
    if (!order) {
        Log::Warning(missing);
        return;
    }
    // Set before the file is looked up, so an order without a file mapping still changes in
    // memory, for this run only.
    order->isCompleted = completed;
    auto file = _fileNameMap.find(orderId);
    if (file == _fileNameMap.end()) {
        Log::Warning(missing);
        return;
    }
    SaveOrderFile(file->second);
    Log::Info("Order " + orderId + savedLine);
}

void OrderDatabase::ResetAllOrdersForLevel(int level) {
    EnsureInitialized();
    auto list = FindLevel(level);
    if (list == _levelOrders.end()) {
        Log::Warning(Format("No orders found for level {0}", level));
        return;
    }
    int reset = 0;
    std::vector<std::string> files;
    // Clears all flags first and collects each file name once, so a file is written a single time
    // with its final state: three completed orders from one file cost one write. An order without
    // a file mapping is still reopened and counted.
    for (const std::shared_ptr<Order>& order : list->second) {
        if (!order->isCompleted)
            continue;
        order->isCompleted = false;
        ++reset;
        auto file = _fileNameMap.find(order->orderId);
        if (file != _fileNameMap.end() && std::find(files.begin(), files.end(), file->second) == files.end())
            files.push_back(file->second);
    }
    for (const std::string& file : files)
        SaveOrderFile(file);
    Log::Info(Format("Reset {0} orders for level {1}", reset, level));
}

// ---- Writing

void OrderDatabase::SaveOrderFile(const std::string& fileName) {
    OrderCollection collection;
    // A file may hold orders of several levels, so every level is searched. The orders are written
    // grouped by level, which can differ from the order they had in the file.
    for (const LevelList& list : _levelOrders) {
        for (const std::shared_ptr<Order>& order : list.second) {
            auto file = _fileNameMap.find(order->orderId);
            if (file != _fileNameMap.end() && file->second == fileName)
                collection.orders.push_back(*order);
        }
    }
    const std::string relative = std::string(kWritableFolder) + "/" + fileName + ".json";
    const std::optional<std::filesystem::path> path = lumi::DataFolder::PathOf(relative);
    if (!path ||
        !lumi::DataFolder::WriteText(relative, lumi::Json::Dump(collection, lumi::JsonStyle::Pretty))) {
        Log::Error("Failed to save order file " + fileName + ": the file could not be written");
        return;
    }
    Log::Info("Order file " + fileName + " saved successfully to " + path->string());
}

void OrderDatabase::SaveAllOrderFiles() {
    EnsureInitialized();
    // Many ids share a file; the set reduces them to one write per file.
    std::set<std::string> files;
    for (const auto& [id, file] : _fileNameMap)
        files.insert(file);
    for (const std::string& file : files)
        SaveOrderFile(file);
    Log::Info(Format("Force saved {0} order files", files.size()));
}

std::string OrderDatabase::GetWritableOrdersPath() {
    const std::optional<std::filesystem::path> path = lumi::DataFolder::PathOf(kWritableFolder);
    return path ? path->string() : std::string();
}

bool OrderDatabase::ParseOrderFile(std::string_view text, OrderCollection& collection, std::string& error) {
    lumi::JsonValue json;
    if (!lumi::Json::Parse(text, json, error))
        return false;
    // Text can be valid JSON and still be no order file, such as a bare array or number, so that
    // case gets its own reason.
    if (!json.is_object()) {
        error = "the file holds no JSON object";
        return false;
    }
    return lumi::Json::FromValue(json, collection, error);
}

// The flag has to be cleared along with the data: left true, it would keep the next query from
// loading, and the store would stay empty. The files on disk are not touched.
void OrderDatabase::ResetForTests() {
    _levelOrders.clear();
    _fileNameMap.clear();
    _filesWithNewIds.clear();
    _isInitialized = false;
}
