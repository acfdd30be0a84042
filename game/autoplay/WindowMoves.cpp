// The windows over the board: the dialogue, the home, and any other window to go on from.
#include <array>
#include <vector>

#include "engine/app/ShownScene.h"
#include "game/autoplay/AutoplayMemory.h"
#include "game/autoplay/AutoplayMoves.h"
#include "game/autoplay/ShownBoard.h"
#include "game/screens/windows/ScreenIds.h"

using lumi::ShownObject;

namespace {

// A window is looked at this long before it is closed: a tutorial step may come to it.
constexpr double kReadingTime = 1.5;
// Each of the home's buttons to other windows is tried about this often.
constexpr double kLookAgainAfter = 240;
// The buttons that take a player on, most wanted first.
constexpr std::array kGoOnButtons{"ContinueButton", "ClaimButton", "ClaimAllButton", "CloseButton",
                                  "BackToBoardButton"};

// The first object of that name that takes taps and was not given up on.
const ShownObject* Tappable(const std::vector<const ShownObject*>& objects, std::string_view name,
                            const AutoplayMemory& memory) {
    for (const ShownObject* object : objects) {
        if (object->name == name && object->Tappable() && !memory.GaveUpOn(PlayerMove::Tap(*object).target))
            return object;
    }
    return nullptr;
}

std::optional<PlayerMove> TapIf(const ShownObject* object) {
    if (!object)
        return std::nullopt;
    return PlayerMove::Tap(*object);
}

}  // namespace

std::optional<PlayerMove> AutoplayMoves::TalkOn(const Situation& situation) {
    const std::vector<const ShownObject*> objects = situation.scene.InWindow(ScreenIds::DialogueWindow);
    if (const ShownObject* answer = Tappable(objects, "Choice", situation.memory))
        return PlayerMove::Tap(*answer);
    return TapIf(Tappable(objects, "ContinueButton", situation.memory));
}

std::optional<PlayerMove> AutoplayMoves::AtHome(const Situation& situation) {
    const lumi::ShownScene& scene = situation.scene;
    AutoplayMemory& memory = situation.memory;
    const std::vector<const ShownObject*> objects = scene.InWindow(ScreenIds::HomeWindow);
    const ShownObject* coins = scene.Find("HomeWindow/Coins/Amount");
    const int balance = coins ? ShownBoard::ReadNumber(coins->text) : -1;
    memory.homeVisitTime = situation.now;
    memory.homeVisitCoins = balance;
    if (situation.now - memory.screenSince < kReadingTime)
        return PlayerMove::Wait("looking at the home");
    for (const ShownObject* object : objects) {
        if (object->name != "Card" || !object->Tappable() || object->path.find("DecorationIndicator") == std::string::npos)
            continue;
        const ShownObject* cost = scene.Find(object->path + "/Price/Cost");
        const int price = cost ? ShownBoard::ReadNumber(cost->text) : -1;
        if (price >= 0 && price <= balance && !memory.GaveUpOn(PlayerMove::Tap(*object).target))
            return PlayerMove::Tap(*object);
    }
    // Now and then a look at one of the other windows (events, shop, the rooms when this one is
    // done), as a curious player takes.
    std::vector<const ShownObject*> buttons = scene.Under("Canvas/UIFrame/HomeWindow/WindowButtons");
    if (scene.Find("HomeWindow/RoomProgressButton/NextRoomPrompt/NextRoomName"))
        buttons.push_back(scene.Find("HomeWindow/RoomProgressButton"));
    for (const ShownObject* button : buttons) {
        if (!button || !button->name.ends_with("Button") || !button->Tappable())
            continue;
        auto [seen, first] = memory.windowButtonTimes.try_emplace(button->name, situation.now);
        if (!first && situation.now - seen->second < kLookAgainAfter)
            continue;
        seen->second = situation.now;
        return PlayerMove::Tap(*button);
    }
    return TapIf(Tappable(objects, "BackToBoardButton", memory));
}

std::optional<PlayerMove> AutoplayMoves::CloseOrContinue(const Situation& situation, std::string_view window) {
    if (situation.now - situation.memory.screenSince < kReadingTime)
        return PlayerMove::Wait("reading " + std::string(window));
    const std::vector<const ShownObject*> objects = situation.scene.InWindow(window);
    // Out of energy with the gems for it: a greedy player buys the energy.
    if (window == ScreenIds::OutOfEnergyWindow) {
        if (const ShownObject* price = situation.scene.Find("OutOfEnergyWindow/Panel/PurchaseButton/Price"))
            situation.memory.energyPrice = ShownBoard::ReadNumber(price->text);
        if (const ShownObject* buy = Tappable(objects, "PurchaseButton", situation.memory))
            return PlayerMove::Tap(*buy);
    }
    for (const char* name : kGoOnButtons) {
        if (const ShownObject* button = Tappable(objects, name, situation.memory))
            return PlayerMove::Tap(*button);
    }
    return std::nullopt;
}
