#pragma once

#include <memory>

struct RewardData;

namespace Lumivale::Events {

// The reward with its icon, animated template and description filled in by the scene's reward
// manager, when there is one; the same reward otherwise.
std::shared_ptr<RewardData> WithVisual(std::shared_ptr<RewardData> reward);

}  // namespace Lumivale::Events
