#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace lumi {

// A picture loaded as a resource: its name (the last part of its resource path) and the sprite
// the renderer draws for it ("emoji:👵"). An empty sprite means no picture.
struct SpriteResource {
    std::string name;
    std::string sprite;

    explicit operator bool() const { return !sprite.empty(); }
    bool operator==(const SpriteResource&) const = default;
};

// Pictures of the resources by path. The pictures of a resource folder are listed in that
// folder's table "Sprites.json", a flat object of picture name -> sprite:
//   assets/Resources/Avatars/Sprites.json   {"Grandma_Happy": "emoji:👵", ...}
// so Load("Avatars/Grandma_Happy") finds "emoji:👵". A folder's table is read on first use and
// kept; a broken table is logged once and lists nothing.
class SpriteResources {
public:
    // None for an empty path, a folder without a table or a name its table does not list.
    static std::optional<SpriteResource> Load(std::string_view path);
    // Forgets the tables read, so the next Load reads them again (the assets root moved).
    static void Reload();
};

}  // namespace lumi
