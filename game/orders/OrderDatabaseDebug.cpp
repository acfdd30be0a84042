// The order store's diagnostic listings: where the order files are and how far each level is.
#include <algorithm>
#include <filesystem>
#include <system_error>
#include <vector>

#include "engine/core/Log.h"
#include "engine/data/DataFolder.h"
#include "engine/data/Resources.h"
#include "engine/text/Format.h"
#include "game/orders/OrderDatabase.h"

using lumi::Format;
using lumi::Log;

namespace {

// The heading is a Format pattern whose {0} takes the number of files, so a list of two prints
// "Resources/Orders contains 2 files:" and then two entries. An empty list still prints its
// heading, with 0.
void ListFiles(const std::vector<std::string>& files, const char* heading) {
    Log::Info(Format(heading, files.size()));
    for (const std::string& file : files)
        Log::Info("  - " + file);
}

// ListFolder is used for names without their extension, and each name is kept only if Find also
// locates its .json file. The extension is put back for the listing.
std::vector<std::string> StreamingOrderFiles() {
    std::vector<std::string> files;
    for (const std::string& name :
         lumi::Resources::ListFolder("Orders", lumi::AssetFolder::StreamingAssets)) {
        if (lumi::Resources::Find("Orders/" + name + ".json", lumi::AssetFolder::StreamingAssets))
            files.push_back(name + ".json");
    }
    return files;
}

}  // namespace

void OrderDatabase::DebugFileLocations() {
    Log::Info("=== ORDER DATABASE FILE LOCATIONS ===");
    ListFiles(ListShipped(lumi::AssetFolder::Resources), "Resources/Orders contains {0} files:");
    std::error_code error;
    // With the error_code overload a folder that cannot be examined gives false instead of
    // throwing, so it is reported as not existing.
    if (std::filesystem::is_directory(
            lumi::Resources::FolderPath(lumi::AssetFolder::StreamingAssets) / "Orders", error))
        ListFiles(StreamingOrderFiles(), "StreamingAssets/Orders contains {0} files:");
    else
        Log::Info("StreamingAssets/Orders directory does not exist");
    if (lumi::DataFolder::Exists("Orders"))
        ListFiles(lumi::DataFolder::List("Orders", ".json"), "Writable Orders location contains {0} files:");
    else
        Log::Info("Writable Orders directory does not exist");
    Log::Info("=====================================");
}

void OrderDatabase::DebugLevelStats() {
    // The level lists are filled by Initialize, so the store has to be loaded before they are
    // walked.
    EnsureInitialized();
    std::vector<int> levels;
    for (const LevelList& list : _levelOrders)
        levels.push_back(list.first);
    // The store keeps levels in the order loading met them. Only this copy of the level numbers is
    // sorted, so the store's own order stays as it is.
    std::sort(levels.begin(), levels.end());
    Log::Info("=== ORDER DATABASE LEVEL STATISTICS ===");
    for (int level : levels) {
        const OrderLevelStats stats = GetLevelStats(level);
        Log::Info(Format("Level {0}: {1}/{2} completed, {3} available", level, stats.completedOrders,
                         stats.totalOrders, stats.availableOrders));
        for (const std::shared_ptr<Order>& order : GetOrdersForSpecificLevel(level))
            Log::Info(std::string("  ") + (order->isCompleted ? "[COMPLETED]" : "[AVAILABLE]") + " " +
                      order->orderId + " - " + order->customerId);
    }
    Log::Info("=======================================");
}
