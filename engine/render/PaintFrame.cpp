#include "engine/render/PaintFrame.h"

#include <algorithm>

namespace lumi {
namespace {

bool Equal(SDL_Color a, SDL_Color b) {
    return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a;
}

bool Equal(const SDL_Rect& a, const SDL_Rect& b) {
    return a.x == b.x && a.y == b.y && a.w == b.w && a.h == b.h;
}

bool Equal(const SDL_FRect& a, const SDL_FRect& b) {
    return a.x == b.x && a.y == b.y && a.w == b.w && a.h == b.h;
}

bool Equal(const SDL_Vertex& a, const SDL_Vertex& b) {
    return a.position.x == b.position.x && a.position.y == b.position.y && Equal(a.color, b.color) &&
           a.tex_coord.x == b.tex_coord.x && a.tex_coord.y == b.tex_coord.y;
}

}  // namespace

void PaintFrame::Begin(SDL_Point output, SDL_Color clear) {
    output_ = output;
    clear_ = clear;
    commands_.clear();
    vertices_.clear();
    indices_.clear();
}

void PaintFrame::Clip(const SDL_Rect* rect) {
    Command command;
    command.kind = rect ? Kind::Clip : Kind::NoClip;
    if (rect)
        command.source = *rect;
    commands_.push_back(command);
}

void PaintFrame::Fill(const SDL_FRect& rect, SDL_Color color, SDL_BlendMode blend) {
    Command command;
    command.kind = Kind::Fill;
    command.blend = blend;
    command.color = color;
    command.target = rect;
    commands_.push_back(command);
}

void PaintFrame::Copy(SDL_Texture* texture, const SDL_Rect& source, const SDL_FRect& target, SDL_Color color,
                      SDL_BlendMode blend) {
    Command command;
    command.kind = Kind::Copy;
    command.blend = blend;
    command.texture = texture;
    command.color = color;
    command.source = source;
    command.target = target;
    commands_.push_back(command);
}

void PaintFrame::Triangles(SDL_Texture* texture, SDL_BlendMode blend, std::span<const SDL_Vertex> vertices,
                           std::span<const int> indices) {
    Command command;
    command.kind = Kind::Triangles;
    command.blend = blend;
    command.texture = texture;
    command.firstVertex = static_cast<int>(vertices_.size());
    command.vertexCount = static_cast<int>(vertices.size());
    command.firstIndex = static_cast<int>(indices_.size());
    command.indexCount = static_cast<int>(indices.size());
    vertices_.insert(vertices_.end(), vertices.begin(), vertices.end());
    indices_.insert(indices_.end(), indices.begin(), indices.end());
    commands_.push_back(command);
}

void PaintFrame::Submit(SDL_Renderer* renderer) const {
    SDL_RenderSetClipRect(renderer, nullptr);
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer, clear_.r, clear_.g, clear_.b, clear_.a);
    SDL_RenderClear(renderer);
    for (const Command& command : commands_)
        Run(renderer, command);
    SDL_RenderSetClipRect(renderer, nullptr);
    // SDL queues drawing; the frame is only drawn once the queue is run.
    SDL_RenderFlush(renderer);
}

void PaintFrame::Run(SDL_Renderer* renderer, const Command& command) const {
    switch (command.kind) {
        case Kind::Clip:
            SDL_RenderSetClipRect(renderer, &command.source);
            return;
        case Kind::NoClip:
            SDL_RenderSetClipRect(renderer, nullptr);
            return;
        case Kind::Fill:
            SDL_SetRenderDrawBlendMode(renderer, command.blend);
            SDL_SetRenderDrawColor(renderer, command.color.r, command.color.g, command.color.b, command.color.a);
            SDL_RenderFillRectF(renderer, &command.target);
            return;
        case Kind::Copy:
            SDL_SetTextureColorMod(command.texture, command.color.r, command.color.g, command.color.b);
            SDL_SetTextureAlphaMod(command.texture, command.color.a);
            SDL_SetTextureBlendMode(command.texture, command.blend);
            SDL_RenderCopyF(renderer, command.texture, &command.source, &command.target);
            return;
        case Kind::Triangles:
            if (command.texture) {
                SDL_SetTextureBlendMode(command.texture, command.blend);
            } else {
                SDL_SetRenderDrawBlendMode(renderer, command.blend);
            }
            SDL_RenderGeometry(renderer, command.texture, vertices_.data() + command.firstVertex,
                               command.vertexCount, indices_.data() + command.firstIndex, command.indexCount);
            return;
    }
}

bool PaintFrame::SameCommand(const Command& a, const Command& b) {
    return a.kind == b.kind && a.blend == b.blend && a.texture == b.texture && Equal(a.color, b.color) &&
           Equal(a.source, b.source) && Equal(a.target, b.target) && a.firstVertex == b.firstVertex &&
           a.vertexCount == b.vertexCount && a.firstIndex == b.firstIndex && a.indexCount == b.indexCount;
}

bool PaintFrame::operator==(const PaintFrame& other) const {
    auto sameVertex = [](const SDL_Vertex& a, const SDL_Vertex& b) { return Equal(a, b); };
    return output_.x == other.output_.x && output_.y == other.output_.y && Equal(clear_, other.clear_) &&
           std::equal(commands_.begin(), commands_.end(), other.commands_.begin(), other.commands_.end(),
                      SameCommand) &&
           indices_ == other.indices_ &&
           std::equal(vertices_.begin(), vertices_.end(), other.vertices_.begin(), other.vertices_.end(),
                      sameVertex);
}

}  // namespace lumi
