/*
 * Reads the board back from the scene: its pieces, its free cells, what the orders want, and the
 * energy, coins and gems. Items are recognised by their icon and the name of their object. The
 * constructor does all the reading, and the lookups afterwards only search its results. Pieces and
 * cells keep pointers to the scene's objects, so use a board only while its scene lives.
 */
#include "game/autoplay/ShownBoard.h"

#include <set>

#include "engine/app/ShownScene.h"
#include "game/board/items/CurrencyItemData.h"
#include "game/board/items/GeneratorItemData.h"
#include "game/board/items/ItemData.h"
#include "game/board/items/ItemDatabase.h"

using lumi::ShownObject;
using lumi::ShownScene;

namespace {

constexpr std::string_view kBoard = "Canvas/UIFrame/MainWindow/BoardPanel/Board";
constexpr std::string_view kOrders = "Canvas/UIFrame/MainWindow/Orders";

// A piece's object is named for its kind ("Generator", "CurrencyItem", "Item", ...).
bool OfKind(const ItemData& item, std::string_view kind) {
    const bool generator = dynamic_cast<const GeneratorItemData*>(&item) != nullptr;
    const bool currency = dynamic_cast<const CurrencyItemData*>(&item) != nullptr;
    if (kind == "Generator")
        return generator;
    if (kind == "CurrencyItem")
        return currency;
    if (kind == "Item")
        return !generator && !currency && !item.isGenerator;
    // Other names, such as TreasureChest, put no limit on the item, so the icon alone decides.
    return true;
}

// The first item with this icon and a fitting kind wins. It is null when none fits; a piece is
// then still listed, without an item.
const ItemData* ItemLookingLike(const std::string& sprite, std::string_view kind) {
    for (const ItemData* item : ItemDatabase::GetAllItems()) {
        if (item->icon == sprite && OfKind(*item, kind))
            return item;
    }
    return nullptr;
}

// "Slot_3_4/Items/Generator" below the board: a piece in a cell; "Slot_3_4": the cell.
bool IsCell(const ShownObject& object) {
    return object.name.starts_with("Slot_");
}

}  // namespace

ShownBoard::ShownBoard(const ShownScene& scene) {
    std::set<std::string> filled, dusty, held;
    std::vector<const ShownObject*> cells;
    for (const ShownObject* object : scene.Under(kBoard)) {
        if (IsCell(*object)) {
            cells.push_back(object);
            continue;
        }
        const size_t items = object->path.rfind("/Items/");
        if (items == std::string::npos)
            continue;
        // Cuts the path after the piece's own name: Slot_3_4/Items/Generator/DustOverlay gives
        // Slot_3_4/Items/Generator. 7 is the length of "/Items/"; without a further slash the
        // whole path stays.
        const std::string piece = object->path.substr(0, object->path.find('/', items + 7));
        if (object->name == "DustOverlay")
            dusty.insert(piece);
        else if (object->name == "BubbleOverlay" || object->name == "FrozenOverlay")
            held.insert(piece);
        if (piece != object->path)
            continue;  // a part of a piece (its counter, its dust)
        // The cell counts as filled even when its piece cannot be tapped now; such a piece is only
        // left out of the list.
        filled.insert(object->path.substr(0, items));
        if (object->Tappable())
            pieces_.push_back({object, ItemLookingLike(object->sprite, object->name)});
    }
    // Done after the loop, because an overlay is an object of its own, matched to its piece by
    // path in whatever order they come.
    for (Piece& piece : pieces_) {
        piece.dusty = dusty.contains(piece.view->path);
        piece.held = held.contains(piece.view->path);
    }
    for (const ShownObject* cell : cells) {
        if (!filled.contains(cell->path))
            emptyCells_.push_back(cell);
    }
    // A card's requirements are siblings of one name: each one's icon and quantity follow it.
    const ItemData* required = nullptr;
    std::string requirement;
    for (const ShownObject* object : scene.Under(kOrders)) {
        if (object->name == "Requirement") {
            // Cleared first, so that a requirement without a known icon cannot add its quantity to
            // the item before it.
            required = nullptr;
            requirement = object->path;
        } else if (object->path == requirement + "/Icon") {
            required = ItemLookingLike(object->sprite, "Item");
        } else if (object->path == requirement + "/Quantity" && required) {
            // Adds up over all orders; ReadNumber gives -1 for text without digits, which then
            // counts as one piece.
            wanted_[required] += std::max(1, ReadNumber(object->text));
        }
    }
    if (const ShownObject* energy = scene.Find("MainWindow/StatusBar/Energy/Pill/Value"))
        energy_ = ReadNumber(energy->text);
    if (const ShownObject* coins = scene.Find("MainWindow/StatusBar/Coins/Pill/Value"))
        coins_ = ReadNumber(coins->text);
    if (const ShownObject* gems = scene.Find("MainWindow/StatusBar/Gems/Pill/Value"))
        gems_ = ReadNumber(gems->text);
}

int ShownBoard::Wanted(const ItemData* item) const {
    auto it = wanted_.find(item);
    return it == wanted_.end() ? 0 : it->second;
}

// Dusty and held pieces are counted too.
int ShownBoard::Count(const ItemData* item) const {
    int count = 0;
    for (const Piece& piece : pieces_)
        count += piece.item == item ? 1 : 0;
    return count;
}

int ShownBoard::ReadNumber(std::string_view text) {
    // Persian digits are U+06F0 to U+06F9: 0xDB 0xB0 to 0xDB 0xB9 in UTF-8.
    int value = -1;
    for (size_t i = 0; i < text.size(); ++i) {
        int digit = -1;
        const auto byte = static_cast<unsigned char>(text[i]);
        if (byte >= '0' && byte <= '9') {
            digit = byte - '0';
        } else if (byte == 0xDB && i + 1 < text.size()) {
            const auto next = static_cast<unsigned char>(text[i + 1]);
            if (next >= 0xB0 && next <= 0xB9) {
                digit = next - 0xB0;
                ++i;
            }
        }
        // Text before the first digit is skipped, and the first other character after it ends the
        // number: "x12/30" gives 1, then 1 * 10 + 2 = 12, and stops at the slash.
        if (digit >= 0)
            value = (value < 0 ? 0 : value * 10) + digit;
        else if (value >= 0)
            break;
    }
    return value;
}
