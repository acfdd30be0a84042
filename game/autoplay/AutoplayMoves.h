#pragma once

#include <optional>
#include <string_view>

#include "game/autoplay/PlayerMove.h"

namespace lumi {
class ShownScene;
}  // namespace lumi

class AutoplayMemory;

// The player bot's rules, one screen each. Each looks at what is shown and gives the move a
// simple, greedy player would make there, or none when it has nothing to do on that screen.
namespace AutoplayMoves {

struct Situation {
    const lumi::ShownScene& scene;
    AutoplayMemory& memory;
    double now;  // script time, seconds
};

// The move for the screen on top: the top-most open window that shows anything.
PlayerMove Next(const Situation& situation);

// A tutorial window: tap where its hand points, or drag from its first hole to its second.
std::optional<PlayerMove> FollowSpotlight(const Situation& situation, std::string_view window);
// The dialogue: take the first answer, else continue.
std::optional<PlayerMove> TalkOn(const Situation& situation);
// The home: buy the offered decoration when the coins allow, else back to the board.
std::optional<PlayerMove> AtHome(const Situation& situation);
// Any other window: continue, claim, or close it.
std::optional<PlayerMove> CloseOrContinue(const Situation& situation, std::string_view window);
// The board: deliver an order, take a prize, merge twins, collect coins, visit the home, use a
// generator.
std::optional<PlayerMove> PlayBoard(const Situation& situation);

}  // namespace AutoplayMoves
