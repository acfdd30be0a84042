/*
 * Chooses one missing order item and keeps a small panel showing it. UpdateSuggestion scores each
 * unmet row through CalculateEnergyForItem, which follows the merge chain backwards from the
 * wanted item until it meets something on the board, and passes the cheapest result to
 * ShowSuggestion. That stores the choice in the _current fields, from which UpdateCurrentDisplay
 * draws with fresh counts, so the display can also be redrawn by itself when the inventory is
 * refreshed. HideSuggestion empties the same fields; an empty item id means there is nothing to
 * show.
 */
#include "game/orders/hints/NextItemHelper.h"

#include <algorithm>
#include <climits>
#include <cstdint>
#include <memory>

#include "engine/app/Application.h"
#include "engine/core/Log.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/signal/Signal.h"
#include "engine/text/Format.h"
#include "engine/ui/Image.h"
#include "engine/ui/RtlText.h"
#include "game/board/GameSignals.h"
#include "game/board/items/ItemData.h"
#include "game/board/items/ItemDatabase.h"
#include "game/orders/InventoryManager.h"
#include "game/orders/Order.h"
#include "game/orders/OrderManager.h"
#include "game/scene/DevCommands.h"

using lumi::Log;
using lumi::Signals;

namespace {

constexpr lumi::Color kEnough{0, 1, 0, 1};
constexpr lumi::Color kNone{1, 0, 0, 1};
constexpr lumi::Color kSome{1, 0.92156863f, 0.015686275f, 1};
constexpr int kShownPathSteps = 3;

// Caps only at the top, which is enough because the energies and scores passed in are not
// negative.
int Saturated(int64_t value) {
    return static_cast<int>(std::min<int64_t>(value, INT_MAX));
}

bool OnBoard(const NextItemHelper::Counts& counts, const std::string& itemId) {
    auto found = counts.find(itemId);
    return found != counts.end() && found->second > 0;
}

}  // namespace

void NextItemHelper::Start() {
    if (!_orderManager)
        _orderManager = GetScene().FindFirst<OrderManager>();
    if (!_inventoryManager)
        _inventoryManager = InventoryManager::Instance();
    ItemDatabase::Initialize();
    if (lumi::Application::IsDevMode())
        RegisterDevCommands();
    UpdateSuggestion();
}

void NextItemHelper::AddListeners() {
    Signals::Get<GameSignals::OrderCompletedSignal>().AddListener(
        this, [this](const std::shared_ptr<Order>&) { UpdateSuggestion(); });
    Signals::Get<GameSignals::OrdersRefreshedForNewLevelSignal>().AddListener(
        this, [this](const std::vector<std::shared_ptr<Order>>&) { UpdateSuggestion(); });
    Signals::Get<OrderRequirementsChangedSignal>().AddListener(this, [this] { UpdateSuggestion(); });
    // A refreshed inventory only redraws the current choice; whether another item is now cheaper
    // is decided at the next timed or order-driven update.
    Signals::Get<GameSignals::InventoryRefreshedSignal>().AddListener(this,
                                                                      [this] { UpdateCurrentDisplay(); });
}

void NextItemHelper::RegisterDevCommands() {
    auto bind = [this](void (NextItemHelper::*command)() const) { return DevCommands::Bound(this, command); };
    DevCommands::Register("Debug: Current Suggestion", bind(&NextItemHelper::DebugCurrentSuggestion));
    DevCommands::Register("Debug: All Order Items", bind(&NextItemHelper::DebugAllOrderItems));
    DevCommands::Register("Debug: Current Situation", bind(&NextItemHelper::DebugCurrentSituation));
}

void NextItemHelper::RemoveListeners() {
    Signals::Get<GameSignals::OrderCompletedSignal>().RemoveListener(this);
    Signals::Get<GameSignals::OrdersRefreshedForNewLevelSignal>().RemoveListener(this);
    Signals::Get<OrderRequirementsChangedSignal>().RemoveListener(this);
    Signals::Get<GameSignals::InventoryRefreshedSignal>().RemoveListener(this);
}

void NextItemHelper::Update() {
    const double now = lumi::Time::GameTime();
    if (now - _lastUpdateTime >= updateInterval) {
        UpdateSuggestion();
        _lastUpdateTime = now;
    }
}

int NextItemHelper::CountOf(const std::string& itemId) const {
    const InventoryManager* counts = _inventoryManager.Get();
    return counts ? counts->GetItemCount(itemId) : 0;
}

std::string NextItemHelper::NameOf(const std::string& itemId) {
    const ItemData* item = ItemDatabase::Find(itemId);
    return item && !item->itemName.empty() ? item->itemName : itemId;
}

// ---- Choosing

void NextItemHelper::UpdateSuggestion() {
    const OrderManager* orders = _orderManager.Get();
    const std::vector<std::shared_ptr<Order>> active =
        orders ? orders->GetActiveOrders() : std::vector<std::shared_ptr<Order>>{};
    if (active.empty()) {
        HideSuggestion();
        return;
    }
    const Counts counts = _inventoryManager ? _inventoryManager->GetCurrentInventory() : Counts{};
    std::optional<ItemSuggestion> best;
    // Starting here means a row is taken only when its score is below INT_MAX.
    int64_t bestScore = INT_MAX;
    for (const std::shared_ptr<Order>& order : active) {
        if (order->isCompleted)
            continue;
        for (const Order::OrderItem& row : order->Requirements()) {
            const int missing = row.quantity - CountOf(row.itemId);
            if (missing <= 0)
                continue;
            std::optional<ItemSuggestion> suggestion = CalculateEnergyForItem(row.itemId, counts);
            if (!suggestion)
                continue;
            // Two missing items of 6 energy each score 12, and that total is what the panel shows.
            // A row already partly met scores 0, because an item on the board has energy 0: with 1
            // of 3 present it is 2 times 0. The product is formed in 64 bits as it may exceed an
            // int.
            const int64_t score = static_cast<int64_t>(missing) * suggestion->totalEnergy;
            if (score < bestScore) {
                suggestion->totalEnergy = Saturated(score);
                suggestion->requiredQuantity = row.quantity;
                best = std::move(suggestion);
                bestScore = score;
            }
        }
    }
    if (best) {
        ShowSuggestion(*best);
    } else {
        // Also reached when no uncompleted order misses anything, not only when the search finds
        // no path.
        HideSuggestion();
        Log::Warning(
            "[NextItemHelper] No valid suggestion found! Check if items can be created from base items.");
    }
}

// The result describes making one piece: requiredQuantity stays 0 and the energy is unscaled until
// UpdateSuggestion fills in the row's figures.
std::optional<ItemSuggestion> NextItemHelper::CalculateEnergyForItem(const std::string& targetItemId,
                                                                     const Counts& counts) const {
    const ItemData* target = ItemDatabase::Find(targetItemId);
    if (!target) {
        Log::Warning("[NextItemHelper] Target item not found: " + targetItemId);
        return std::nullopt;
    }
    std::optional<PathInfo> path = FindLowestEnergyPath(*target, counts);
    if (!path) {
        Log::Warning("[NextItemHelper] No valid path found to create: " + target->itemName);
        return std::nullopt;
    }
    ItemSuggestion suggestion;
    suggestion.itemId = targetItemId;
    suggestion.mergePath = std::move(path->path);
    suggestion.totalEnergy = path->energy;
    return suggestion;
}

// An item on the board costs nothing and a first-level one a draw from its generator; anything
// else is the cheapest path down its chain to an item on the board, the first found on a tie.
std::optional<PathInfo> NextItemHelper::FindLowestEnergyPath(const ItemData& target,
                                                             const Counts& counts) const {
    if (OnBoard(counts, target.itemId))
        return PathInfo{{target.itemId}, 0};
    // An absent first-level item is its own starting point, whereas the search below accepts only
    // paths that end at an item on the board.
    if (target.level == 1)
        return PathInfo{{target.itemId}, 1};
    std::vector<PathInfo> all;
    FindAllPathsRecursive(target, counts, {}, 0, all);
    if (all.empty()) {
        Log::Warning("[NextItemHelper] No buildable path found for: " + target.itemName);
        return std::nullopt;
    }
    // The check above guarantees at least one element, and min_element returns the first of equal
    // ones, so ties follow the order in which the search found the paths.
    return *std::min_element(all.begin(), all.end(),
                             [](const PathInfo& a, const PathInfo& b) { return a.energy < b.energy; });
}

// A path ends at the first item of the chain that the board holds. An item already on the path
// is not visited again, so a chain that loops back ends there without a path.
void NextItemHelper::FindAllPathsRecursive(const ItemData& item, const Counts& counts,
                                           std::vector<std::string> currentPath, int currentEnergy,
                                           std::vector<PathInfo>& allPaths) const {
    // Each call adds at most one path itself, so checking on entry keeps the list from passing
    // kMaxPaths.
    if (allPaths.size() >= kMaxPaths)
        return;
    // The path is taken by value, so each branch extends its own copy and siblings do not see one
    // another's items.
    currentPath.push_back(item.itemId);
    if (OnBoard(counts, item.itemId)) {
        allPaths.push_back({std::move(currentPath), currentEnergy});
        return;
    }
    for (const ItemData* predecessor : FindPredecessors(item)) {
        if (std::find(currentPath.begin(), currentPath.end(), predecessor->itemId) != currentPath.end())
            continue;
        // For a level 3 item with only its level 1 ancestor on the board, the steps add 4 for
        // reaching level 3 and 2 for reaching level 2, giving a path of three ids and energy 6.
        // The sum is made in 64 bits and then capped, so a long chain cannot wrap to a negative,
        // cheap-looking value.
        const int64_t energy = static_cast<int64_t>(currentEnergy) + CalculateMergeEnergy(*predecessor, item);
        FindAllPathsRecursive(*predecessor, counts, currentPath, Saturated(energy), allPaths);
    }
}

std::vector<const ItemData*> NextItemHelper::FindPredecessors(const ItemData& target) {
    std::vector<const ItemData*> predecessors;
    // Items link upwards through nextLevelItem, so finding what leads to the target takes a pass
    // over the whole database at each step of the search.
    for (const ItemData* item : ItemDatabase::GetAllItems()) {
        if (item->nextLevelItem && item->nextLevelItem->itemId == target.itemId)
            predecessors.push_back(item);
    }
    return predecessors;
}

int NextItemHelper::CalculateMergeEnergy(const ItemData& from, const ItemData& to) {
    if (to.level - from.level <= 0)
        return 0;
    constexpr int kHighestPower = 30;  // 2^30: beyond any chain, and sums stay below overflow
    // Level 4 gives 1 << 3, or 8. The lower bound avoids a negative shift for levels below 1, the
    // upper one a shift into the sign bit.
    return 1 << std::clamp(to.level - 1, 0, kHighestPower);
}

// ---- Showing

void NextItemHelper::ShowSuggestion(const ItemSuggestion& suggestion) {
    _currentSuggestedItemId = suggestion.itemId;
    _currentRequiredQuantity = suggestion.requiredQuantity;
    _currentMergePath = suggestion.mergePath;
    _currentEnergyNeeded = suggestion.totalEnergy;
    // The display reads the fields just set, so it comes after them. If the id is unknown to the
    // database it clears them again, and the log line then shows an empty name and path.
    UpdateCurrentDisplay();
    std::string path;
    for (const std::string& id : _currentMergePath)
        path += (path.empty() ? "" : " → ") + NameOf(id);
    const ItemData* item = ItemDatabase::Find(_currentSuggestedItemId);
    Log::Info(lumi::Format("[NextItemHelper] Suggesting: {0} | Energy: {1} | Path: {2}",
                           item ? item->itemName : std::string(), _currentEnergyNeeded, path));
}

void NextItemHelper::UpdateCurrentDisplay() {
    const ItemData* item =
        _currentSuggestedItemId.empty() ? nullptr : ItemDatabase::Find(_currentSuggestedItemId);
    if (!item) {
        HideSuggestion();
        return;
    }
    const int count = CountOf(_currentSuggestedItemId);
    const bool enough = count >= _currentRequiredQuantity;
    if (lumi::Image* icon = itemIconSlot.Get()) {
        icon->SetSprite(item->icon);
        // HideSuggestion makes the icon transparent, so showing it must bring back a full tint.
        icon->SetColor(lumi::Color::White());
    }
    if (lumi::RtlText* quantity = quantityText.Get()) {
        quantity->SetText(lumi::Format("{0}/{1}", count, _currentRequiredQuantity));
        quantity->SetColor(enough ? kEnough : count == 0 ? kNone : kSome);
    }
    if (lumi::RtlText* pathText = mergePathText.Get()) {
        std::string text;
        // The search returns paths holding at least the target, so an empty one can only come from
        // another caller of ShowSuggestion.
        if (_currentMergePath.empty()) {
            text = lumi::Format("⚡{0} energy", _currentEnergyNeeded);
        } else {
            text = lumi::Format("⚡{0} | ", _currentEnergyNeeded);
            // One missing level 4 item built from a level 1 item on the board costs 8 + 4 + 2 = 14
            // and has a path of four; the text gives ⚡14, the first three names joined by arrows,
            // then three dots.
            const size_t shown = std::min<size_t>(_currentMergePath.size(), kShownPathSteps);
            for (size_t i = 0; i < shown; ++i) {
                const ItemData* step = ItemDatabase::Find(_currentMergePath[i]);
                if (!step)
                    continue;
                text += step->itemName;
                // When the path is chosen at most its last item is on the board, so a count beside
                // an earlier one means the board has changed since.
                if (const int onBoard = CountOf(step->itemId); onBoard > 0)
                    text += lumi::Format("({0})", onBoard);
                if (i + 1 < shown)
                    text += " → ";
            }
            if (_currentMergePath.size() > kShownPathSteps)
                text += "...";
        }
        pathText->SetText(text);
    }
    if (lumi::Object* indicator = completedIndicator.Get())
        indicator->SetActive(enough);
    if (lumi::Object* panel = helperPanel.Get())
        panel->SetActive(true);
}

void NextItemHelper::HideSuggestion() {
    // Clearing the id keeps the panel hidden through later inventory refreshes, since
    // UpdateCurrentDisplay comes back here while it is empty.
    _currentSuggestedItemId.clear();
    _currentMergePath.clear();
    _currentRequiredQuantity = 0;
    _currentEnergyNeeded = 0;
    if (lumi::Object* panel = helperPanel.Get())
        panel->SetActive(false);
    if (lumi::Image* icon = itemIconSlot.Get())
        icon->SetColor({0, 0, 0, 0});
    if (lumi::RtlText* quantity = quantityText.Get())
        quantity->SetText("");
    if (lumi::RtlText* pathText = mergePathText.Get())
        pathText->SetText("");
    if (lumi::Object* indicator = completedIndicator.Get())
        indicator->SetActive(false);
}
