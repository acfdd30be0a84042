#include <benchmark/benchmark.h>

#include <array>
#include <string>

#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/render/OffscreenRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RtlText.h"

namespace lumi {
namespace {

constexpr int kNodes = 300;
constexpr int kTexts = 40;
constexpr std::array<const char*, 8> kEmoji{"emoji:🔩",    "emoji:🍎", "emoji:🌸",    "emoji:💎",
                                            "emoji:🪙", "emoji:⚡", "emoji:🧁", "emoji:🎁"};

// A busy 720 x 1280 screen in the shape of the game's: a board of cells with items, a row of
// counters, order cards and buttons; 300 objects of which 40 are texts.
class BusyScreen {
public:
    explicit BusyScreen(Scene& scene) {
        Object* canvas = scene.CreateObject("Canvas");
        canvas->AddComponent<Canvas>();
        ++nodes_;
        AddImage(canvas, "Background", {0, 0, 720, 1280}, "", "#2b2340");
        for (int row = 0; row < 9; ++row) {
            for (int column = 0; column < 8; ++column) {
                Object* cell = AddImage(canvas, "Cell", {24.f + column * 84, 240.f + row * 84, 80, 80},
                                        "panel:flat", "#f4e9d8");
                if ((row + column) % 3 != 0)
                    AddImage(cell, "Item", {8, 8, 64, 64}, kEmoji[(row * 8 + column) % 8]);
            }
        }
        for (int i = 0; i < 8; ++i) {
            Object* counter =
                AddImage(canvas, "Counter", {8.f + i * 89, 1200, 84, 64}, "button:pill", "#ffffff");
            AddImage(counter, "Icon", {4, 12, 40, 40}, kEmoji[i]);
            AddText(counter, {40, 0, 44, 64}, std::to_string(120 * i));
        }
        for (int i = 0; i < 6; ++i) {
            Object* card =
                AddImage(canvas, "Order", {12.f + i * 118, 1040, 110, 150}, "panel:rounded", "#fff7e8");
            AddImage(card, "Want", {10, 80, 44, 44}, kEmoji[i]);
            AddImage(card, "Want", {56, 80, 44, 44}, kEmoji[i + 1]);
            AddText(card, {5, 50, 100, 30}, "سفارش " + std::to_string(i + 1));
            Object* button = AddImage(card, "Deliver", {10, 6, 90, 40}, "button:pill", "#5ccf6a");
            AddText(button, {0, 0, 90, 40}, "تحویل");
        }
        for (int i = 0; i < 6; ++i) {
            Object* button =
                AddImage(canvas, "Tab", {8.f + i * 118, 20, 112, 110}, "button:rounded", "#ff8a3d");
            AddImage(button, "Icon", {26, 40, 60, 60}, kEmoji[7 - i]);
            AddText(button, {0, 4, 112, 36}, "بخش " + std::to_string(i + 1));
        }
        for (int i = 0; texts_ < kTexts; ++i) {
            AddText(canvas, {24.f + (i % 8) * 84, 150.f - (i / 8) * 30, 80, 28},
                    "سطح " + std::to_string(i + 3));
        }
        // Small sparkles fill the rest of the count.
        for (int i = 0; nodes_ < kNodes; ++i) {
            AddImage(canvas, "Sparkle", {30.f + (i * 37) % 660, 250.f + (i * 53) % 740, 6, 6}, "", "#fff3a0");
        }
    }

    int Nodes() const { return nodes_; }
    int Texts() const { return texts_; }

private:
    Object* AddImage(Object* parent, const char* name, Rect rect, const char* sprite,
                     const char* color = "#ffffff") {
        Object* object = Place(parent, name, rect);
        Image* image = object->AddComponent<Image>();
        image->SetSprite(sprite);
        image->SetColor(Color::FromHex(color));
        return object;
    }

    void AddText(Object* parent, Rect rect, std::string content) {
        Object* object = Place(parent, "Label", rect);
        auto* text = object->AddComponent<RtlText>();
        text->SetText(std::move(content));
        text->SetFontSize(22);
        text->SetAlignment({HorizontalAlignment::Center, VerticalAlignment::Middle});
        ++texts_;
    }

    Object* Place(Object* parent, const char* name, Rect rect) {
        Object* object = parent->CreateChild(name);
        object->Rect().Place({0, 0}, {rect.x, rect.y}, {rect.width, rect.height});
        ++nodes_;
        return object;
    }

    int nodes_ = 0;
    int texts_ = 0;
};

// The screen drawn off-screen once, so that caches are warm (textures made, glyphs in the atlas).
struct DrawnBusyScreen {
    DrawnBusyScreen() { renderer.Draw(scene); }

    Scene scene;
    BusyScreen screen{scene};
    OffscreenRenderer renderer{720, 1280};
};

// Drawing the whole screen.
void BM_DrawBusyScreen(benchmark::State& state) {
    DrawnBusyScreen drawn;
    for (auto _ : state) {
        drawn.renderer.Invalidate();
        drawn.renderer.Draw(drawn.scene);
    }
    state.counters["nodes"] = drawn.screen.Nodes();
    state.counters["texts"] = drawn.screen.Texts();
    state.SetLabel("target under 8 ms");
}
BENCHMARK(BM_DrawBusyScreen)->Unit(benchmark::kMillisecond);

// A frame in which one item on the board pulses, as a hint or a ready generator does: only the
// pixels around it are drawn again, then the picture is copied out.
void BM_DrawBusyScreenWithOnePulse(benchmark::State& state) {
    DrawnBusyScreen drawn;
    Object* canvas = drawn.scene.FindByPath("Canvas");
    Object* item = nullptr;
    for (int i = 0; i < canvas->ChildCount() && !item; ++i)
        item = canvas->Child(i)->Find("Item");
    float scale = 1;
    for (auto _ : state) {
        scale = scale > 1.1f ? 1 : scale + 0.01f;
        item->Rect().SetLocalScale({scale, scale});
        drawn.renderer.Draw(drawn.scene);
    }
    state.SetLabel("target under 2 ms");
}
BENCHMARK(BM_DrawBusyScreenWithOnePulse)->Unit(benchmark::kMillisecond);

// A frame in which nothing changed: written down, found to be the one shown, and not drawn. What
// an idle window costs beside its logic.
void BM_UnchangedBusyScreen(benchmark::State& state) {
    DrawnBusyScreen drawn;
    for (auto _ : state) {
        if (drawn.renderer.Draw(drawn.scene)) {
            state.SkipWithError("an unchanged screen was drawn again");
            return;
        }
    }
    state.counters["nodes"] = drawn.screen.Nodes();
    state.SetLabel("target under 1 ms");
}
BENCHMARK(BM_UnchangedBusyScreen)->Unit(benchmark::kMicrosecond);

// One frame of the same tree without drawing.
void BM_StepBusyScreen(benchmark::State& state) {
    Scene scene;
    BusyScreen screen(scene);
    scene.Step(1 / 60.f);
    for (auto _ : state)
        scene.Step(1 / 60.f);
    state.counters["nodes"] = screen.Nodes();
    state.SetLabel("target under 0.1 ms");
}
BENCHMARK(BM_StepBusyScreen)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace lumi
