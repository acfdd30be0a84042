#pragma once

#include <string>

namespace lumi {

// What a script asks of the application that plays it.
class ScriptHost {
public:
    virtual ~ScriptHost() = default;
    // Writes a PNG of the screen once the current frame is drawn.
    virtual void Screenshot(const std::string& file) = 0;
    // Ends the run after the current frame.
    virtual void Quit() = 0;
    // As if the application went to the background (true) or came back (false).
    virtual void SetPaused(bool paused) = 0;
};

}  // namespace lumi
