#pragma once

#include <SDL2/SDL.h>

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace lumi {

// One frame's drawing as it will go to an SDL renderer, written down before anything is sent:
// the output's size and clear colour, then clip changes, plain fills, texture copies and batches
// of triangles, in order, in parts (one a graphic). Two frames are equal when they would make
// the same calls with the same arguments, so a frame equal to the one on screen (its textures
// unchanged) need not be sent; and where they differ, ChangedArea says which pixels can differ,
// so that only those need drawing again over the picture of the frame before.
class PaintFrame {
public:
    // Starts an empty frame for an output of this size, cleared to this colour.
    void Begin(SDL_Point output, SDL_Color clear);
    // What follows is drawn by this owner (a graphic), until the next part.
    void BeginPart(const void* owner);
    // What follows is clipped to the rectangle in output pixels (none: the whole output).
    void Clip(const SDL_Rect* rect);
    void Fill(const SDL_FRect& rect, SDL_Color color, SDL_BlendMode blend);
    // The source region of the texture into the target rectangle, tinted by the colour.
    void Copy(SDL_Texture* texture, const SDL_Rect& source, const SDL_FRect& target, SDL_Color color,
              SDL_BlendMode blend);
    // Triangles of these vertices; indices count from the first of them. No texture: colour alone.
    void Triangles(SDL_Texture* texture, SDL_BlendMode blend, std::span<const SDL_Vertex> vertices,
                   std::span<const int> indices);

    // Clears the output and makes the calls, then runs SDL's queue of drawing.
    void Submit(SDL_Renderer* renderer) const;
    // Draws only inside the rectangles, over what the output shows: each is cleared and drawn
    // again with the calls that reach it.
    void SubmitWithin(SDL_Renderer* renderer, std::span<const SDL_Rect> areas) const;
    // The rectangles outside which this frame paints the same pixels as `shown` (none: the two
    // are equal); nothing when so much differs that the whole output had better be drawn.
    std::optional<std::vector<SDL_Rect>> ChangedArea(const PaintFrame& shown) const;
    bool operator==(const PaintFrame& other) const;

private:
    enum class Kind : uint8_t { Clip, NoClip, Fill, Copy, Triangles };
    struct Command {
        Kind kind = Kind::NoClip;
        SDL_BlendMode blend = SDL_BLENDMODE_NONE;
        SDL_Texture* texture = nullptr;
        SDL_Color color{};
        SDL_Rect source{};   // the clip rectangle, or the region a copy takes from its texture
        SDL_FRect target{};  // where a fill or a copy goes
        int firstVertex = 0, vertexCount = 0, firstIndex = 0, indexCount = 0;
        SDL_Rect reach{};  // the output pixels it can touch, inside its clipping (empty: none)
    };
    struct Part {
        const void* owner = nullptr;
        int firstCommand = 0;
        std::optional<SDL_Rect> clip;  // in force where the part begins
    };

    bool SameCommand(const Command& a, const PaintFrame& other, const Command& b) const;
    bool SamePart(size_t part, const PaintFrame& other, size_t otherPart) const;
    int PartEnd(size_t part) const;
    void AddReach(size_t part, std::vector<SDL_Rect>& areas) const;
    SDL_Rect Reach(const SDL_FRect& bounds) const;
    void Add(Command command, const SDL_FRect& bounds);
    void Run(SDL_Renderer* renderer, const Command& command) const;

    SDL_Point output_{};
    SDL_Color clear_{};
    std::optional<SDL_Rect> clip_;  // while writing
    std::vector<Command> commands_;
    std::vector<Part> parts_;
    std::vector<SDL_Vertex> vertices_;
    std::vector<int> indices_;
};

}  // namespace lumi
