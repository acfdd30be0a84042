#pragma once

#include <map>
#include <string>
#include <unordered_map>

#include "engine/core/Ref.h"
#include "engine/core/Singleton.h"
#include "game/orders/rewards/RewardData.h"

namespace lumi {
class Object;
}

// The named screen elements that rewards fly to and tutorials spotlight ("Coin", "Gem",
// "Energy", "SeasonPass", "OrderManager", "HomeButton", "InventoryButton", "BackToBoardButton",
// "FirstInventoryItem", "PrizeButton", "ShopCanvas"). An element registers itself under its key
// when its listeners are added (so a hidden one too); a later registration of a key replaces the
// earlier one. Keys are exact and
// case-sensitive. Every refusal is a warning; look-ups then answer none.
class UITargetRegistry : public lumi::Singleton<UITargetRegistry> {
public:
    void RegisterTarget(const std::string& key, lumi::Object* target);
    // The element under the key; none, with a warning, when nothing (alive) is registered there.
    lumi::Object* GetTarget(const std::string& key) const;
    // The element rewards of that type fly to; none for types that fly nowhere.
    lumi::Object* GetTarget(RewardData::RewardType rewardType) const;
    // Silent about a missing key; sets `target` to none first.
    bool TryGetTarget(const std::string& key, lumi::Object*& target) const;
    // Removes the key; a key never registered is ignored.
    void UnregisterTarget(const std::string& key);
    void ClearAllTargets() { targets.clear(); }
    // Every key with a live element, and the element's path in the scene.
    std::map<std::string, std::string> RegisteredPaths() const;

    // The key a reward type flies to; "" when it has none.
    static std::string KeyFor(RewardData::RewardType rewardType);

protected:
    void Awake() override { ClaimInstance(); }

private:
    std::unordered_map<std::string, lumi::Ref<lumi::Object>> targets;
};
