#pragma once

namespace lumi {
class Object;
}  // namespace lumi

// The look of the ten tutorial windows, built in code: a dark veil over the whole screen with
// a hole cut where each spotlight ring is, the glowing ring (or two), the hand and the Persian
// instruction on a pill that keeps clear of the spotlight. Registers every window's builder
// under its id.
struct TutorialWindowTemplates {
    static void Register();
};
