#pragma once

#include <memory>

#include "engine/core/Math.h"

namespace lumi {
class Object;
}  // namespace lumi

struct RewardData;

// What the reward manager asks of a reward icon, whatever its template: where it flies, what it
// shows and at what size it appears.
class IRewardTarget {
public:
    virtual ~IRewardTarget() = default;
    virtual void SetTarget(lumi::Object* target) = 0;
    virtual lumi::Object* GetTarget() const = 0;
};

class IRewardDataProvider {
public:
    virtual ~IRewardDataProvider() = default;
    virtual std::shared_ptr<RewardData> GetRewardData() const = 0;
};

class IRewardScalable {
public:
    virtual ~IRewardScalable() = default;
    virtual void SetTargetScale(lumi::Vec2 scale) = 0;
    virtual lumi::Vec2 GetTargetScale() const = 0;
};
