#pragma once

// The board's steps for input scripts, in grid positions (x the column from the left, y the row
// from the top), played as the screen's tap and drag onto the cells' centres:
//   tap-cell X Y
//   drag-cell X1 Y1 X2 Y2 [FRAMES]
class BoardScriptSteps {
public:
    static void Register();
};
