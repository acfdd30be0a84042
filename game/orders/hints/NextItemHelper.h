#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace lumi {
class Image;
class Object;
class RtlText;
}  // namespace lumi

class InventoryManager;
class ItemData;
class OrderManager;

// What to work on next: an item an active order still misses, the merge path to it (the item
// first, then what it is made from, down to an item the board holds) and the energy of that path.
struct ItemSuggestion {
    std::string itemId;
    int requiredQuantity = 0;
    std::vector<std::string> mergePath;
    int totalEnergy = 0;
};

// One way to make an item: the path, target first, and its energy.
struct PathInfo {
    std::vector<std::string> path;
    int energy = 0;
};

// The small panel of the board screen that suggests which item to work on next. Among the items
// the active orders still miss, it picks the cheapest to make from what the board holds: a merge
// producing an item of level L costs 2^(L-1) energy, an item on the board costs nothing and a
// missing first-level item one draw; the score of a row is its missing count times that energy,
// the first row winning a tie. It shows the item's icon, the board's count against the row's
// quantity, and the energy with the first three steps of the path. The choice is made again
// every updateInterval seconds and when the orders or their needs change; the counts follow the
// board in between. Chains that loop back or break off give no path rather than hanging, and
// the energy saturates instead of overflowing.
class NextItemHelper : public lumi::Component {
public:
    using Counts = std::map<std::string, int>;

    lumi::Ref<lumi::Image> itemIconSlot;
    lumi::Ref<lumi::Object> helperPanel;
    lumi::Ref<lumi::RtlText> quantityText;
    lumi::Ref<lumi::Object> completedIndicator;
    lumi::Ref<lumi::RtlText> mergePathText;
    float updateInterval = 2;
    lumi::Ref<OrderManager> _orderManager;          // the scene's when the template sets none
    lumi::Ref<InventoryManager> _inventoryManager;  // the board item counts' instance when none

    void UpdateSuggestion();
    void ForceRefresh() { UpdateSuggestion(); }
    void UpdateCurrentDisplay();

    std::optional<ItemSuggestion> CalculateEnergyForItem(const std::string& targetItemId,
                                                         const Counts& counts) const;
    std::optional<PathInfo> FindLowestEnergyPath(const ItemData& target, const Counts& counts) const;
    void FindAllPathsRecursive(const ItemData& item, const Counts& counts, std::vector<std::string> currentPath,
                               int currentEnergy, std::vector<PathInfo>& allPaths) const;
    // Every item of the database, in its order, whose next level is the target.
    static std::vector<const ItemData*> FindPredecessors(const ItemData& target);
    // The energy of merging into `to`: 2^(to.level - 1), 0 when `to` is no higher than `from`.
    static int CalculateMergeEnergy(const ItemData& from, const ItemData& to);

    void ShowSuggestion(const ItemSuggestion& suggestion);
    void HideSuggestion();

    // Diagnostic listings in the log (NextItemHelperDebug.cpp); runs started with --dev reach them
    // as the developer commands "Debug: Current Suggestion", "Debug: All Order Items" and
    // "Debug: Current Situation".
    void DebugCurrentSuggestion() const;
    void DebugAllOrderItems() const;
    void DebugCurrentSituation() const;
    void RegisterDevCommands();

    const std::string& CurrentSuggestedItemId() const { return _currentSuggestedItemId; }
    int CurrentRequiredQuantity() const { return _currentRequiredQuantity; }
    const std::vector<std::string>& CurrentMergePath() const { return _currentMergePath; }
    int CurrentEnergyNeeded() const { return _currentEnergyNeeded; }

    // Paths looked at for one item at most; beyond that the cheapest found so far stands.
    static constexpr size_t kMaxPaths = 4096;

protected:
    void Start() override;
    void Update() override;
    void AddListeners() override;
    void RemoveListeners() override;

private:
    int CountOf(const std::string& itemId) const;
    // The item's name, or the id when the database has no such item or it has no name.
    static std::string NameOf(const std::string& itemId);

    double _lastUpdateTime = 0;
    std::string _currentSuggestedItemId;
    int _currentRequiredQuantity = 0;
    std::vector<std::string> _currentMergePath;
    int _currentEnergyNeeded = 0;
};
