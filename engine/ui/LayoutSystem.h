#pragma once

#include <vector>

#include "engine/core/FrameSystem.h"
#include "engine/core/Ref.h"

namespace lumi {

class LayoutController;
class Scene;

// Runs the once-a-frame layout pass, at the end of the frame (before drawing) and again before
// the pointer events of a frame: every live controller that is dirty or whose inputs changed
// has its layout root rebuilt (the topmost ancestor reached through parents that lay out their
// children).
class LayoutSystem : public FrameSystem {
public:
    explicit LayoutSystem(Scene&) {}

    void Register(LayoutController& controller);
    void Unregister(LayoutController& controller);
    void RebuildDirty();

    void OnPhase(FramePhase phase) override;

private:
    std::vector<Ref<LayoutController>> controllers_;
};

}  // namespace lumi
