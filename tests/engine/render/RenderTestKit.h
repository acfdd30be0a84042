#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/render/OffscreenRenderer.h"
#include "engine/text/RgbaImage.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace lumi::rendertest {

struct Rgba {
    int r = 0, g = 0, b = 0, a = 0;
};

inline Rgba PixelAt(const RgbaImage& image, int x, int y) {
    const uint8_t* p = image.At(x, y);
    return {p[0], p[1], p[2], p[3]};
}

// Pixels (rows counted from the top, as in the PNG) that are not the black background.
inline int CountPainted(const RgbaImage& image, int x0 = 0, int y0 = 0, int x1 = -1, int y1 = -1) {
    if (x1 < 0)
        x1 = image.width;
    if (y1 < 0)
        y1 = image.height;
    int count = 0;
    for (int y = y0; y < y1; ++y) {
        for (int x = x0; x < x1; ++x) {
            const uint8_t* p = image.At(x, y);
            if (p[0] > 8 || p[1] > 8 || p[2] > 8)
                ++count;
        }
    }
    return count;
}

inline bool Near(Rgba actual, Rgba expected, int tolerance = 3) {
    return std::abs(actual.r - expected.r) <= tolerance && std::abs(actual.g - expected.g) <= tolerance &&
           std::abs(actual.b - expected.b) <= tolerance;
}

// A small screen drawn off-screen over black: 200 x 120 points onto as many pixels.
class RenderTest : public ::testing::Test {
protected:
    static constexpr int kWidth = 200;
    static constexpr int kHeight = 120;

    RenderTest() {
        scene.SetScreenSize({kWidth, kHeight});
        canvas = scene.CreateObject("Canvas");
        canvas->AddComponent<Canvas>();
    }

    // An image whose lower-left corner is at (x, y) of its parent (y up).
    Image* AddImage(Object* parent, Rect rect, Color color, const std::string& sprite = "") {
        Object* object = parent->CreateChild("Image");
        object->Rect().Place({0, 0}, {rect.x, rect.y}, {rect.width, rect.height});
        Image* image = object->AddComponent<Image>();
        image->SetColor(color);
        image->SetSprite(sprite);
        return image;
    }

    RgbaImage Draw() {
        renderer.Draw(scene);
        return renderer.ReadPixels();
    }

    Scene scene;
    OffscreenRenderer renderer{kWidth, kHeight};
    Object* canvas = nullptr;
};

}  // namespace lumi::rendertest
