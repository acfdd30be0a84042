#pragma once

#include <SDL2/SDL.h>

#include <cstdint>
#include <span>
#include <vector>

namespace lumi {

// One frame's drawing as it will go to an SDL renderer, written down before anything is sent:
// the output's size and clear colour, then clip changes, plain fills, texture copies and batches
// of triangles, in order. Two frames are equal when they would make the same calls with the same
// arguments, so a frame equal to the one on screen (its textures unchanged) need not be sent.
class PaintFrame {
public:
    // Starts an empty frame for an output of this size, cleared to this colour.
    void Begin(SDL_Point output, SDL_Color clear);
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
    };

    static bool SameCommand(const Command& a, const Command& b);
    void Run(SDL_Renderer* renderer, const Command& command) const;

    SDL_Point output_{};
    SDL_Color clear_{};
    std::vector<Command> commands_;
    std::vector<SDL_Vertex> vertices_;
    std::vector<int> indices_;
};

}  // namespace lumi
