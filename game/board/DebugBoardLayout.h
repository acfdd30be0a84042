#pragma once

class BoardManager;

// A stand-in for the first board of a new player until that layout exists: a few pairs of
// first-level items of the plain chains, so the board can be played with. Logged as such.
class DebugBoardLayout {
public:
    static void LayOut(BoardManager& board);
};
