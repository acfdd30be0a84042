#pragma once

// The board's steps for input scripts, in grid positions (x the column from the left, y the row
// from the top), played as the screen's tap and drag onto the cells' centres:
//   tap-cell X Y
//   drag-cell X1 Y1 X2 Y2 [FRAMES]
// and by item id, on the first such items column by column, wherever they lie:
//   tap-item ITEM_ID             taps the first item of the id
//   merge-item ITEM_ID           drags the first item of the id onto the first other it merges
//                                with, two items free of effects first
class BoardScriptSteps {
public:
    static void Register();
};
