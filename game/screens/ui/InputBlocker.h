#pragma once

// The one switch for all touches on the user interface, used while a scripted sequence must not
// be interrupted. It keeps no count: one Unblock undoes any number of Block calls. It acts on
// the current scene's event system; without one it only logs.
class InputBlocker {
public:
    static void Block();
    static void Unblock();
};
