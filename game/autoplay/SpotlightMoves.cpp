// Following a tutorial window: where its hand points, or along its two holes.
#include <vector>

#include "engine/app/ShownScene.h"
#include "game/autoplay/AutoplayMemory.h"
#include "game/autoplay/AutoplayMoves.h"

using lumi::ShownObject;

namespace {

// The hand's fingertip is at its pivot, which the scaling of its tapping leaves in place.
constexpr lumi::Vec2 kFingertip{0.42f, 0.9f};
// How long the spotlight may show without its hand before the hole itself is tapped.
constexpr double kHandDelay = 2;

const ShownObject* Named(const std::vector<const ShownObject*>& objects, std::string_view name) {
    for (const ShownObject* object : objects) {
        if (object->name == name && object->alpha > 0.05f)
            return object;
    }
    return nullptr;
}

}  // namespace

std::optional<PlayerMove> AutoplayMoves::FollowSpotlight(const Situation& situation, std::string_view window) {
    const std::vector<const ShownObject*> objects = situation.scene.InWindow(window);
    const ShownObject* first = Named(objects, "FirstHole");
    const ShownObject* second = Named(objects, "SecondHole");
    if (first && second && !situation.memory.GaveUpOn(PlayerMove::Drag(*first, *second).target))
        return PlayerMove::Drag(*first, *second);
    AutoplayMemory& memory = situation.memory;
    const ShownObject* hand = Named(objects, "Hand");
    if (hand && !memory.GaveUpOn(PlayerMove::Tap(*hand).target)) {
        const lumi::Rect& rect = hand->rect;
        const lumi::Vec2 tip{rect.x + kFingertip.x * rect.width, rect.y + kFingertip.y * rect.height};
        return PlayerMove::TapAt(tip, hand->path);
    }
    // Where the hand shows nothing that works, the hole itself is tried, then the screen below.
    const ShownObject* hole = Named(objects, "Hole");
    if (!hole || memory.GaveUpOn(PlayerMove::Tap(*hole).target))
        return std::nullopt;
    if (memory.spotlightWindow != window) {
        memory.spotlightWindow = std::string(window);
        memory.spotlightSince = situation.now;
    }
    if (!hand && situation.now - memory.spotlightSince < kHandDelay)
        return PlayerMove::Wait("the spotlight's hand is coming");
    return PlayerMove::Tap(*hole);
}
