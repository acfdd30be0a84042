#pragma once

namespace lumi {
class Object;
}  // namespace lumi

// The event buttons of the main window, down its left edge under the prize stack: the weekly
// login reward and the season pass, each opening its window and carrying its red dot. The season
// pass button shows only while a season runs.
class EventButtonsTemplate {
public:
    static void Build(lumi::Object& window);
};
