// Playing the board as a simple, greedy player: deliver what can be delivered, take the prizes,
// merge twins, collect coins, look in at the home, and use the generators.
#include <algorithm>
#include <map>
#include <vector>

#include "engine/app/ShownScene.h"
#include "game/autoplay/AutoplayMemory.h"
#include "game/autoplay/AutoplayMoves.h"
#include "game/autoplay/ShownBoard.h"
#include "game/board/items/CurrencyItemData.h"
#include "game/board/items/ItemData.h"

using lumi::ShownObject;
using Piece = ShownBoard::Piece;

namespace {

constexpr std::string_view kOrders = "Canvas/UIFrame/MainWindow/Orders";
// Generators are tapped without an order wanting their items only above this much energy.
constexpr int kIdleEnergy = 30;
// The home is looked in at most this often, and only when the coins have changed since.
constexpr double kHomeInterval = 60;

bool Fresh(const AutoplayMemory& memory, const PlayerMove& move) {
    return !memory.GaveUpOn(move.target);
}

std::optional<PlayerMove> DeliverOrder(const lumi::ShownScene& scene, const AutoplayMemory& memory) {
    for (const ShownObject* object : scene.Under(kOrders)) {
        if (object->name == "CompleteButton" && object->Tappable() && Fresh(memory, PlayerMove::Tap(*object)))
            return PlayerMove::Tap(*object);
    }
    return std::nullopt;
}

std::optional<PlayerMove> TakePrize(const lumi::ShownScene& scene, const ShownBoard& board,
                                    const AutoplayMemory& memory) {
    const ShownObject* slot = scene.Find("MainWindow/PrizeButton/PrizeSlot");
    if (!slot || !slot->Tappable() || !scene.Find("MainWindow/PrizeButton/PrizeSlot/CollectableIndicator") ||
        board.EmptyCells().empty() || !Fresh(memory, PlayerMove::Tap(*slot)))
        return std::nullopt;
    return PlayerMove::Tap(*slot);
}

// Which twins to merge: a clean piece dropped on its twin, the merges the orders want first,
// then the lowest; cleaning a dusty twin after real merges; never the pieces an order still needs.
std::optional<PlayerMove> MergeTwins(const ShownBoard& board, const AutoplayMemory& memory) {
    std::map<const ItemData*, std::vector<const Piece*>> twins;
    for (const Piece& piece : board.Pieces()) {
        if (piece.item && !piece.held && !piece.item->isGenerator && piece.item->nextLevelItem)
            twins[piece.item].push_back(&piece);
    }
    std::optional<PlayerMove> best;
    int bestScore = 0;
    for (const auto& [item, pieces] : twins) {
        if (static_cast<int>(pieces.size()) - board.Wanted(item) < 2)
            continue;
        for (const Piece* source : pieces) {
            for (const Piece* target : pieces) {
                if (source == target || source->dusty)
                    continue;
                const int score = target->dusty ? 20 - item->level
                                                : (board.Wanted(item->nextLevelItem) > 0 ? 100 : 0) + 50 - item->level;
                const PlayerMove move = PlayerMove::Drag(*source->view, *target->view);
                if (score > bestScore && Fresh(memory, move)) {
                    best = move;
                    bestScore = score;
                }
            }
        }
    }
    return best;
}

std::optional<PlayerMove> CollectCurrency(const ShownBoard& board, const AutoplayMemory& memory) {
    for (const Piece& piece : board.Pieces()) {
        if (dynamic_cast<const CurrencyItemData*>(piece.item) && Fresh(memory, PlayerMove::Tap(*piece.view)))
            return PlayerMove::Tap(*piece.view);
    }
    return std::nullopt;
}

std::optional<PlayerMove> VisitHome(const lumi::ShownScene& scene, const ShownBoard& board,
                                    const AutoplayMemory& memory, double now) {
    const ShownObject* home = scene.Find("MainWindow/ToolBar/HomeButton");
    if (!home || !home->Tappable() || now - memory.homeVisitTime < kHomeInterval ||
        board.Coins() == memory.homeVisitCoins || !Fresh(memory, PlayerMove::Tap(*home)))
        return std::nullopt;
    return PlayerMove::Tap(*home);
}

// The generator of an item's chain; none for an item no generator makes.
const ItemData* MakerOf(const ItemData& item) {
    if (item.generator)
        return item.generator;
    return item.rootItem ? item.rootItem->generator : nullptr;
}

// How much the orders want of what this generator makes and the board lacks, counted in pieces of
// the chain's first level: a wanted piece of level 3 is four of the first, and the chain's
// pieces on the board up to that level count for what they would merge into.
int Demand(const ShownBoard& board, const ItemData* generator) {
    if (!generator)
        return 0;
    std::map<const ItemData*, int> need, top;  // by the chain's first item
    for (const auto& [item, count] : board.WantedItems()) {
        if (MakerOf(*item) != generator || !item->rootItem)
            continue;
        need[item->rootItem] += count << std::clamp(item->level - 1, 0, 20);
        top[item->rootItem] = std::max(top[item->rootItem], item->level);
    }
    int demand = 0;
    for (const auto& [root, units] : need) {
        int have = 0;
        for (const Piece& piece : board.Pieces()) {
            if (piece.item && piece.item->rootItem == root && !piece.held && !piece.dusty &&
                piece.item->level <= top[root])
                have += 1 << std::clamp(piece.item->level - 1, 0, 20);
        }
        demand += std::max(0, units - have);
    }
    return demand;
}

// The generator the orders want most from; without any demand, any generator while energy is
// plentiful, as an idle player taps. At no energy the tap is still made while the gems may buy
// energy: the game offers it then.
std::optional<PlayerMove> UseGenerator(const ShownBoard& board, AutoplayMemory& memory) {
    if (board.EmptyCells().empty())
        return std::nullopt;
    if (board.Energy() == 0 && memory.energyPrice >= 0 && board.Gems() < memory.energyPrice)
        return std::nullopt;
    const Piece* chosen = nullptr;
    int chosenDemand = 0;
    for (const Piece& piece : board.Pieces()) {
        const bool makes = piece.view->name == "Generator" || piece.view->name == "TreasureChest";
        if (!makes || piece.dusty || piece.held || !Fresh(memory, PlayerMove::Tap(*piece.view)))
            continue;
        const bool current = PlayerMove::Tap(*piece.view).target == memory.generator;
        const int demand = piece.view->name == "TreasureChest" ? 1 : Demand(board, piece.item);
        if (!chosen || demand > chosenDemand || (demand == chosenDemand && current)) {
            chosen = &piece;
            chosenDemand = demand;
        }
    }
    if (!chosen || (chosenDemand == 0 && board.Energy() < kIdleEnergy))
        return std::nullopt;
    PlayerMove move = PlayerMove::Tap(*chosen->view);
    memory.generator = move.target;
    return move;
}

}  // namespace

std::optional<PlayerMove> AutoplayMoves::PlayBoard(const Situation& situation) {
    const lumi::ShownScene& scene = situation.scene;
    AutoplayMemory& memory = situation.memory;
    const ShownBoard board(scene);
    if (auto move = DeliverOrder(scene, memory))
        return move;
    if (auto move = TakePrize(scene, board, memory))
        return move;
    if (auto move = MergeTwins(board, memory))
        return move;
    if (auto move = CollectCurrency(board, memory))
        return move;
    if (auto move = VisitHome(scene, board, memory, situation.now))
        return move;
    if (auto move = UseGenerator(board, memory))
        return move;
    if (board.Energy() == 0)
        return PlayerMove::Wait("waiting for energy", true);
    return std::nullopt;
}
