/*
 * Counts tries by a move's target; waits are left out, since their target holds only a reason.
 */
#include "game/autoplay/AutoplayMemory.h"

#include "game/autoplay/PlayerMove.h"

int AutoplayMemory::Tries(const std::string& target) const {
    auto it = tries_.find(target);
    return it == tries_.end() ? 0 : it->second;
}

void AutoplayMemory::Tried(const PlayerMove& move) {
    if (move.kind != PlayerMove::Kind::Wait)
        ++tries_[move.target];
}
