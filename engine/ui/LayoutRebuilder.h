#pragma once

namespace lumi {

class RectTransform;

class LayoutRebuilder {
public:
    // Lays out the subtree under the rectangle now: widths for the whole subtree first, then
    // heights; on each object its size fitter before its layout group, parents before children.
    static void ForceRebuildLayoutImmediate(RectTransform& root);
    // Asks for the controllers on the rectangle's object to be rebuilt in this frame's layout pass.
    static void MarkLayoutForRebuild(RectTransform& rect);
};

}  // namespace lumi
