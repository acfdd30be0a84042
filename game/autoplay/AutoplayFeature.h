#pragma once

// The player bot's script step:
//   autoplay SECONDS [report DIR] [until window ID | until step ID | until log TEXT]
// plays the game as a player for up to SECONDS of game time through taps and drags at what is
// shown (see AutoPlayer), until the goal is reached; stuck reports go to DIR as a scene dump and
// a screenshot each.
class AutoplayFeature {
public:
    static void Register();
};
