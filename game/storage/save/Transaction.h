#pragma once

#include <functional>
#include <string_view>

// One step that changes what the player owns: a spend, a payment, an order completed, a level
// committed, a purchase or a claim. Run does the whole step at once and saves it before it
// returns: every file the step writes (an order, room or event file, the settings) is held, the
// game save is captured after the step, and all of them are written together (lumi::WriteGroup),
// so that a kill at any instant finds the step either fully saved or not at all. What flies
// across the screen afterwards only shows what already happened. A step run inside another one
// joins it and is saved with it.
//
//   Transaction::Run("decoration purchase", [&] { SpendCoins(cost); rooms.MarkBought(id); });
class Transaction {
public:
    static void Run(std::string_view name, const std::function<void()>& step);
    static bool IsRunning() { return depth_ > 0; }

private:
    static inline int depth_ = 0;
};
