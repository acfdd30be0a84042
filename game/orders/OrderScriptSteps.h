#pragma once

// The order side's steps for input scripts, so that an order can be played through headless:
//   show-orders         logs the level, the XP and every active order with what it asks for
//   complete-order N    presses the complete path of active order N (from 1, in the order the
//                       orders were drawn), as its card's button would; give it a few seconds
//                       ("wait 3") for the coins to land and the next order to be drawn
class OrderScriptSteps {
public:
    static void Register();
};
