#pragma once

namespace lumi {

class ScriptContext;

// A step that plays over many frames, deciding as it goes (a player bot, a wait for something
// on the screen). The script hands it every frame, before the frame's step, until it reports
// that it is done; the next line waits for it. It acts through the context it is given: input
// now or in later frames, waits (it is not ticked until they are over), the script's time, the
// host's services, errors about its line.
class ScriptDriver {
public:
    virtual ~ScriptDriver() = default;
    // One frame's part; true when the driver is done (it is then dropped).
    virtual bool Tick(ScriptContext& context) = 0;
};

}  // namespace lumi
