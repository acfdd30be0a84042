#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace lumi {
class ShownScene;
struct ShownObject;
}  // namespace lumi

class ItemData;

// The main window as the player bot reads it from what is shown: the board's pieces that take
// taps, its empty cells, what the shown orders ask for, and the balances of the status bar.
// Pieces are known by their look, as a player who has learnt the items knows them: the item
// whose picture (and kind: generator or not) the piece shows.
class ShownBoard {
public:
    struct Piece {
        const lumi::ShownObject* view;
        const ItemData* item;  // none when no item looks like it
        bool dusty = false;    // under dust: it can be cleaned by a twin, not dragged
        bool held = false;     // in a bubble or in ice: neither dragged nor merged with
    };

    explicit ShownBoard(const lumi::ShownScene& scene);

    const std::vector<Piece>& Pieces() const { return pieces_; }
    const std::vector<const lumi::ShownObject*>& EmptyCells() const { return emptyCells_; }
    // How many of an item the shown orders ask for, all together.
    int Wanted(const ItemData* item) const;
    const std::map<const ItemData*, int>& WantedItems() const { return wanted_; }
    int Count(const ItemData* item) const;
    // The balances shown in the status bar; -1 when not shown.
    int Energy() const { return energy_; }
    int Coins() const { return coins_; }
    int Gems() const { return gems_; }

    // A number as shown, in Persian or Latin digits ("۱۲۰", "3/10" reads 3); -1 without one.
    static int ReadNumber(std::string_view text);

private:
    std::vector<Piece> pieces_;
    std::vector<const lumi::ShownObject*> emptyCells_;
    std::map<const ItemData*, int> wanted_;
    int energy_ = -1;
    int coins_ = -1;
    int gems_ = -1;
};
