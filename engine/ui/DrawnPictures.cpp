/*
 * Keeps one table from prefixed sprite name to painter; painting runs the painter on each request
 * and stores no image.
 */
#include "engine/ui/DrawnPictures.h"

#include <map>

namespace lumi {
namespace {

// Built on first use, so static initialisers elsewhere can register; std::less<> lets a
// string_view be looked up without making a string.
std::map<std::string, DrawnPictures::Painter, std::less<>>& Painters() {
    static std::map<std::string, DrawnPictures::Painter, std::less<>> painters;
    return painters;
}

}  // namespace

std::string DrawnPictures::Register(const std::string& name, Painter painter) {
    std::string sprite = std::string(kPrefix) + name;
    Painters().try_emplace(sprite, std::move(painter));
    return sprite;
}

bool DrawnPictures::Has(std::string_view spriteName) {
    return Painters().find(spriteName) != Painters().end();
}

RgbaImage DrawnPictures::Paint(std::string_view spriteName) {
    auto it = Painters().find(spriteName);
    // An empty painter still counts as registered, but gives an empty picture instead of throwing.
    return it != Painters().end() && it->second ? it->second() : RgbaImage{};
}

void DrawnPictures::ResetForTests() {
    Painters().clear();
}

}  // namespace lumi
