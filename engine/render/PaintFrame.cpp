/*
 * Records a frame's drawing as a list of commands, compares it with another frame and replays it,
 * whole or inside some rectangles. Begin must come first; then each drawing call appends a command
 * along with the pixels it can touch under the clip in force. ChangedArea compares two recorded
 * frames part by part and gathers those pixels from both, and Merged reduces them to a few
 * rectangles that do not overlap. SubmitWithin takes such rectangles and uses the same recorded
 * pixels to skip commands that miss them.
 */
#include "engine/render/PaintFrame.h"

#include <algorithm>
#include <cmath>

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

// At most this many rectangles are drawn again; more are joined into their bounds.
constexpr size_t kMostAreas = 6;
// Past this share of the output, the whole of it is drawn again.
constexpr double kMostChangedShare = 0.5;

SDL_Rect Union(const SDL_Rect& a, const SDL_Rect& b) {
    SDL_Rect both{};
    SDL_UnionRect(&a, &b, &both);
    return both;
}

// Overlapping rectangles joined, few enough to draw; none when the whole output is better.
std::optional<std::vector<SDL_Rect>> Merged(std::vector<SDL_Rect> areas, SDL_Point output) {
    // The pairwise search below starts over after every join, which gets slow for long lists. More
    // than 48 rectangles are therefore replaced by their common bounds at once.
    if (areas.size() > 8 * kMostAreas) {
        SDL_Rect all = areas.front();
        for (const SDL_Rect& area : areas)
            all = Union(all, area);
        areas = {all};
    }
    // A joined rectangle is larger and may now touch ones already passed over, so the search
    // restarts until a full pass finds no overlap. No pixel is then counted twice in the sum
    // below, nor drawn twice by SubmitWithin.
    for (bool joined = true; joined;) {
        joined = false;
        for (size_t i = 0; i < areas.size() && !joined; ++i) {
            for (size_t j = i + 1; j < areas.size() && !joined; ++j) {
                if (SDL_HasIntersection(&areas[i], &areas[j])) {
                    areas[i] = Union(areas[i], areas[j]);
                    areas.erase(areas.begin() + static_cast<std::ptrdiff_t>(j));
                    joined = true;
                }
            }
        }
    }
    if (areas.size() > kMostAreas) {
        SDL_Rect all = areas.front();
        for (const SDL_Rect& area : areas)
            all = Union(all, area);
        areas = {all};
    }
    double changed = 0;
    for (const SDL_Rect& area : areas)
        changed += static_cast<double>(area.w) * area.h;
    // For an output of 1000 by 800 the limit is 400000 pixels. An empty list adds up to 0 and is
    // returned as an empty list, which means that nothing changed, unlike nullopt.
    if (changed > kMostChangedShare * output.x * output.y)
        return std::nullopt;
    return areas;
}

}  // namespace

void PaintFrame::Begin(SDL_Point output, SDL_Color clear) {
    output_ = output;
    clear_ = clear;
    // The clip must be reset before BeginPart, which copies it into the first part.
    clip_.reset();
    commands_.clear();
    parts_.clear();
    vertices_.clear();
    indices_.clear();
    // Commands written before the first graphic need a part too; without this one they would
    // belong to none and ChangedArea would miss them.
    BeginPart(nullptr);
}

void PaintFrame::BeginPart(const void* owner) {
    // A part stores just its start. It may stay empty, in which case the next part begins at the
    // same command.
    parts_.push_back({owner, static_cast<int>(commands_.size()), clip_});
}

// Clip changes bypass Add, so their reach stays empty: they paint nothing themselves, and show up
// in the reach of the commands that follow.
void PaintFrame::Clip(const SDL_Rect* rect) {
    Command command;
    command.kind = rect ? Kind::Clip : Kind::NoClip;
    if (rect)
        command.source = *rect;
    clip_ = rect ? std::optional<SDL_Rect>(*rect) : std::nullopt;
    commands_.push_back(command);
}

void PaintFrame::Fill(const SDL_FRect& rect, SDL_Color color, SDL_BlendMode blend) {
    Command command;
    command.kind = Kind::Fill;
    command.blend = blend;
    command.color = color;
    command.target = rect;
    Add(command, rect);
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
    Add(command, target);
}

void PaintFrame::Triangles(SDL_Texture* texture, SDL_BlendMode blend, std::span<const SDL_Vertex> vertices,
                           std::span<const int> indices) {
    // The bounds below start from the first vertex, so there has to be one.
    if (vertices.empty())
        return;
    Command command;
    command.kind = Kind::Triangles;
    command.blend = blend;
    command.texture = texture;
    // The batch is kept as offsets into the shared arrays, since pointers would dangle when the
    // vectors grow. The indices are stored unchanged, and Run passes the batch's first vertex as
    // their base.
    command.firstVertex = static_cast<int>(vertices_.size());
    command.vertexCount = static_cast<int>(vertices.size());
    command.firstIndex = static_cast<int>(indices_.size());
    command.indexCount = static_cast<int>(indices.size());
    vertices_.insert(vertices_.end(), vertices.begin(), vertices.end());
    indices_.insert(indices_.end(), indices.begin(), indices.end());
    float x0 = vertices[0].position.x, y0 = vertices[0].position.y, x1 = x0, y1 = y0;
    for (const SDL_Vertex& v : vertices) {
        x0 = std::min(x0, v.position.x);
        y0 = std::min(y0, v.position.y);
        x1 = std::max(x1, v.position.x);
        y1 = std::max(y1, v.position.y);
    }
    Add(command, {x0, y0, x1 - x0, y1 - y0});
}

// A pixel around the bounds, for edges that filtering and rounding spread.
SDL_Rect PaintFrame::Reach(const SDL_FRect& bounds) const {
    // Bounds from x = 10.2 with width 5 end at 15.2: floor and ceil give 10 and 16, the margin
    // makes it 9 to 17, so the reach is 8 pixels wide.
    const int x0 = static_cast<int>(std::floor(bounds.x)) - 1, y0 = static_cast<int>(std::floor(bounds.y)) - 1;
    const int x1 = static_cast<int>(std::ceil(bounds.x + bounds.w)) + 1;
    const int y1 = static_cast<int>(std::ceil(bounds.y + bounds.h)) + 1;
    SDL_Rect reach{x0, y0, x1 - x0, y1 - y0};
    const SDL_Rect limit = clip_ ? *clip_ : SDL_Rect{0, 0, output_.x, output_.y};
    SDL_Rect inside{};
    const SDL_Rect screen{0, 0, output_.x, output_.y};
    // The clip rectangle may stick out of the output, so the result is cut by both. The second
    // call writes its result back into reach.
    if (!SDL_IntersectRect(&reach, &limit, &inside) || !SDL_IntersectRect(&inside, &screen, &reach))
        return {};
    return reach;
}

void PaintFrame::Add(Command command, const SDL_FRect& bounds) {
    // Uses the clip in force now, so a clip has to be set before the drawing it applies to.
    command.reach = Reach(bounds);
    commands_.push_back(command);
}

void PaintFrame::Submit(SDL_Renderer* renderer) const {
    // A clip left on the renderer by earlier drawing would otherwise confine the commands that
    // come before the first clip change.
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

void PaintFrame::SubmitWithin(SDL_Renderer* renderer, std::span<const SDL_Rect> areas) const {
    for (const SDL_Rect& area : areas) {
        SDL_RenderSetClipRect(renderer, &area);
        SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
        SDL_SetRenderDrawColor(renderer, clear_.r, clear_.g, clear_.b, clear_.a);
        // SDL_RenderClear ignores the clip rectangle and would wipe the whole output, so the area
        // is filled instead, with blending off to replace the old pixels. Without this,
        // translucent commands would be blended over their own earlier result.
        SDL_RenderFillRect(renderer, &area);
        for (const Command& command : commands_) {
            // Clip changes are replayed for every area, cut down to it; NoClip means the area
            // itself here, not the whole output.
            if (command.kind == Kind::Clip || command.kind == Kind::NoClip) {
                SDL_Rect clip = area;
                // An empty clip rectangle would mean "no clipping" to SDL; one off screen hides all.
                if (command.kind == Kind::Clip && !SDL_IntersectRect(&command.source, &area, &clip))
                    clip = {-2, -2, 1, 1};
                SDL_RenderSetClipRect(renderer, &clip);
            } else if (SDL_HasIntersection(&command.reach, &area)) {
                Run(renderer, command);
            }
        }
    }
    SDL_RenderSetClipRect(renderer, nullptr);
    SDL_RenderFlush(renderer);
}

// Every call sets all the state it draws with, so any of them can be left out.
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
            // Colour, alpha and blend mode are stored on the texture and stay there after the
            // call, so a copy cannot rely on what an earlier command left.
            SDL_SetTextureColorMod(command.texture, command.color.r, command.color.g, command.color.b);
            SDL_SetTextureAlphaMod(command.texture, command.color.a);
            SDL_SetTextureBlendMode(command.texture, command.blend);
            SDL_RenderCopyF(renderer, command.texture, &command.source, &command.target);
            return;
        case Kind::Triangles:
            if (command.texture) {
                // The vertices carry the colour.
                SDL_SetTextureColorMod(command.texture, 255, 255, 255);
                SDL_SetTextureAlphaMod(command.texture, 255);
                SDL_SetTextureBlendMode(command.texture, command.blend);
            } else {
                // Without a texture SDL takes the blend mode from the renderer's drawing state.
                SDL_SetRenderDrawBlendMode(renderer, command.blend);
            }
            SDL_RenderGeometry(renderer, command.texture, vertices_.data() + command.firstVertex,
                               command.vertexCount, indices_.data() + command.firstIndex, command.indexCount);
            return;
    }
}

bool PaintFrame::SameCommand(const Command& a, const PaintFrame& other, const Command& b) const {
    // firstVertex and firstIndex are left out on purpose: the same batch sits at another offset
    // when earlier batches grew or shrank. The counts have to match before the arrays are
    // compared, because std::equal reads as many elements from the other frame as this one has.
    if (!(a.kind == b.kind && a.blend == b.blend && a.texture == b.texture && Equal(a.color, b.color) &&
          Equal(a.source, b.source) && Equal(a.target, b.target) && Equal(a.reach, b.reach) &&
          a.vertexCount == b.vertexCount && a.indexCount == b.indexCount)) {
        return false;
    }
    const auto vertices = vertices_.begin() + a.firstVertex;
    const auto indices = indices_.begin() + a.firstIndex;
    return std::equal(vertices, vertices + a.vertexCount, other.vertices_.begin() + b.firstVertex,
                      [](const SDL_Vertex& x, const SDL_Vertex& y) { return Equal(x, y); }) &&
           std::equal(indices, indices + a.indexCount, other.indices_.begin() + b.firstIndex);
}

int PaintFrame::PartEnd(size_t part) const {
    return part + 1 < parts_.size() ? parts_[part + 1].firstCommand : static_cast<int>(commands_.size());
}

bool PaintFrame::SamePart(size_t part, const PaintFrame& other, size_t otherPart) const {
    const Part& a = parts_[part];
    const Part& b = other.parts_[otherPart];
    // A part that sets no clip of its own inherits the one in force, so equal commands alone do
    // not make equal parts.
    if (a.owner != b.owner || a.clip.has_value() != b.clip.has_value() || (a.clip && !Equal(*a.clip, *b.clip)))
        return false;
    const int count = PartEnd(part) - a.firstCommand;
    if (count != other.PartEnd(otherPart) - b.firstCommand)
        return false;
    for (int i = 0; i < count; ++i) {
        if (!SameCommand(commands_[a.firstCommand + i], other, other.commands_[b.firstCommand + i]))
            return false;
    }
    return true;
}

void PaintFrame::AddReach(size_t part, std::vector<SDL_Rect>& areas) const {
    // Clip changes and commands wholly clipped away have an empty reach and add nothing.
    for (int i = parts_[part].firstCommand; i < PartEnd(part); ++i) {
        if (!SDL_RectEmpty(&commands_[i].reach))
            areas.push_back(commands_[i].reach);
    }
}

std::optional<std::vector<SDL_Rect>> PaintFrame::ChangedArea(const PaintFrame& shown) const {
    // With another size or clear colour, pixels that no command touches differ as well, so no list
    // of rectangles would do.
    if (output_.x != shown.output_.x || output_.y != shown.output_.y || !Equal(clear_, shown.clear_))
        return std::nullopt;
    std::vector<SDL_Rect> areas;
    const size_t count = parts_.size(), shownCount = shown.parts_.size();
    bool sameOwners = count == shownCount;
    for (size_t i = 0; sameOwners && i < count; ++i)
        sameOwners = parts_[i].owner == shown.parts_[i].owner;
    if (sameOwners) {
        // The same graphics in the same order: only those drawn otherwise.
        for (size_t i = 0; i < count; ++i) {
            if (!SamePart(i, shown, i)) {
                // Both reaches are needed: a graphic that moved has to be painted at its new
                // place, and what lay beneath it restored at the old one.
                AddReach(i, areas);
                shown.AddReach(i, areas);
            }
        }
    } else {
        // Graphics came or went: everything between the parts alike at both ends.
        size_t first = 0, last = 0;
        while (first < count && first < shownCount && SamePart(first, shown, first))
            ++first;
        // The bounds keep the tail from running into the head, so no part is matched twice. With A
        // B C D shown and A C D now, first is 1 and last is 2, which leaves nothing of this frame
        // and just B of the shown one.
        while (last < count - first && last < shownCount - first &&
               SamePart(count - 1 - last, shown, shownCount - 1 - last)) {
            ++last;
        }
        for (size_t i = first; i < count - last; ++i)
            AddReach(i, areas);
        for (size_t i = first; i < shownCount - last; ++i)
            shown.AddReach(i, areas);
    }
    return Merged(std::move(areas), output_);
}

// Parts and their owners are not compared: the same commands in the same order paint the same
// picture whoever issued them.
bool PaintFrame::operator==(const PaintFrame& other) const {
    if (output_.x != other.output_.x || output_.y != other.output_.y || !Equal(clear_, other.clear_) ||
        commands_.size() != other.commands_.size()) {
        return false;
    }
    for (size_t i = 0; i < commands_.size(); ++i) {
        if (!SameCommand(commands_[i], other, other.commands_[i]))
            return false;
    }
    return true;
}

}  // namespace lumi
