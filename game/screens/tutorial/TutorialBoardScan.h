#pragma once

#include <vector>

class ItemControllerBase;

// The board's items in the order the tutorial windows look at them: column by column from the
// left, each column from the top. Empty when there is no board or board view.
std::vector<ItemControllerBase*> TutorialBoardScan();
// Whether the board and its view exist (the board windows log when they do not).
bool TutorialBoardReady();
