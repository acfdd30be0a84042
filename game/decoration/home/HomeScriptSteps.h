#pragma once

// The home's steps for input scripts:
//   open-home          opens the home window, as the board's home button does
//   buy-decoration     taps the shown buy card (a purchase, when the player has the coins)
class HomeScriptSteps {
public:
    static void Register();
};
