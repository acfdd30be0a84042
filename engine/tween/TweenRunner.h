#pragma once

#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/core/FrameSystem.h"

namespace lumi {

class Scene;
class TweenNode;

// Plays the scene's tweens in the Tweens phase of every frame, on game time, in the order they
// were made, so that of several tweens on one property the one made last wins each frame.
// Tweens made while tweens are playing (say, in a completion) start moving in the next frame.
// A tween tied to an object keeps playing while the object is hidden and is killed, without its
// completion, the moment the object is destroyed. Made with scene.System<TweenRunner>().
class TweenRunner final : public FrameSystem {
public:
    explicit TweenRunner(Scene& scene);

    // Takes a new tween into play and gives it its id.
    void Add(const std::shared_ptr<TweenNode>& tween);

    // Stops the tween without its completion; unknown or ended ids are ignored.
    void Kill(int id);
    // Stops every tween tied to the object (a sequence when any of its parts is).
    void KillAll(const Object& target);
    // Made and not yet ended or killed (a part of a sequence: while its sequence is).
    bool IsActive(int id) const;

    void OnPhase(FramePhase phase) override;
    void OnObjectDestroyed(Object& object) override;

private:
    std::shared_ptr<TweenNode> Find(int id) const;
    // Forgets tweens that ended and those taken over by a sequence.
    void Prune();

    std::vector<std::shared_ptr<TweenNode>> playing_;  // in the order they were made
    std::unordered_map<int, std::weak_ptr<TweenNode>> byId_;
    // Process-wide, so that an id kept across a change of scene never names a new tween.
    static inline int nextId_ = 1;
};

}  // namespace lumi
