/*
 * Maps string keys to scene objects through lumi::Ref, so an entry can remain after its object is
 * gone and is tested when read. Both GetTarget overloads end in TryGetTarget, and the reward
 * overload first turns the type into a key with KeyFor. Entries leave the map only through
 * UnregisterTarget or ClearAllTargets.
 */
#include "game/screens/ui/UITargetRegistry.h"

#include "engine/core/Log.h"
#include "engine/core/Object.h"

using lumi::Log;

namespace {

constexpr const char* kEmptyKeyOnGet = "Cannot get target with null or empty key";

}  // namespace

void UITargetRegistry::RegisterTarget(const std::string& key, lumi::Object* target) {
    if (key.empty()) {
        Log::Warning("Cannot register target with null or empty key");
        return;
    }
    if (!target || target->IsDestroyed()) {
        Log::Warning("Cannot register null target for key: " + key);
        return;
    }
    targets[key] = target;
}

lumi::Object* UITargetRegistry::GetTarget(const std::string& key) const {
    if (key.empty()) {
        Log::Warning(kEmptyKeyOnGet);
        return nullptr;
    }
    lumi::Object* target = nullptr;
    // TryGetTarget logs empty keys itself, so they are refused above to avoid a second warning
    // here.
    if (!TryGetTarget(key, target))
        Log::Warning("No target registered for key: " + key);
    return target;
}

lumi::Object* UITargetRegistry::GetTarget(RewardData::RewardType rewardType) const {
    return GetTarget(KeyFor(rewardType));
}

bool UITargetRegistry::TryGetTarget(const std::string& key, lumi::Object*& target) const {
    target = nullptr;
    if (key.empty()) {
        Log::Warning(kEmptyKeyOnGet);
        return false;
    }
    auto found = targets.find(key);
    if (found == targets.end())
        return false;
    // An entry whose object is gone gives null here and counts as missing, though its key stays in
    // the map.
    target = found->second.Get();
    return target != nullptr;
}

void UITargetRegistry::UnregisterTarget(const std::string& key) {
    if (key.empty()) {
        Log::Warning("Cannot unregister target with null or empty key");
        return;
    }
    targets.erase(key);
}

std::string UITargetRegistry::KeyFor(RewardData::RewardType rewardType) {
    using Type = RewardData::RewardType;
    switch (rewardType) {
        case Type::Energy:
            return "Energy";
        case Type::Item:
            return "PrizeButton";
        case Type::Coins:
            return "Coin";
        case Type::Gems:
            return "Gem";
        case Type::Star:
            return "SeasonPass";
        // The empty key makes GetTarget(rewardType) return null with the empty-key warning.
        default:
            return "";
    }
}

std::map<std::string, std::string> UITargetRegistry::RegisteredPaths() const {
    std::map<std::string, std::string> paths;
    for (const auto& [key, target] : targets) {
        // Entries whose object is gone are left out of the result.
        if (target)
            paths[key] = target->Path();
    }
    return paths;
}
