#pragma once
// A window on SDL's offscreen driver (shared by a test program's tests: opening one costs more
// than a test), a fresh scene with a full-canvas root and a renderer, and helpers that draw a frame
// and read pixels back at canvas points.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <functional>
#include <memory>
#include <string>

#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/image/SpriteRegistry.h"
#include "platform/render/CanvasFit.h"
#include "platform/render/RenderTarget.h"
#include "platform/render/Renderer.h"
#include "platform/render/Window.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Text.h"
#include "support/BottomLeftRect.h"

namespace rendertest {

// Colours far apart on every channel, so a sample tells them apart after blending and rounding.
inline constexpr platform::Color Red = platform::Color::FromBytes(220, 40, 30);
inline constexpr platform::Color Green = platform::Color::FromBytes(30, 200, 60);
inline constexpr platform::Color Blue = platform::Color::FromBytes(30, 60, 220);

struct Rgb {
    int r = 0, g = 0, b = 0;
    bool operator==(const Rgb&) const = default;
};

inline std::ostream& operator<<(std::ostream& out, const Rgb& color) {
    return out << "(" << color.r << ", " << color.g << ", " << color.b << ")";
}

inline bool Near(const Rgb& a, const Rgb& b, int tolerance = 2) {
    return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance && std::abs(a.b - b.b) <= tolerance;
}

inline Rgb ToRgb(const platform::Color& color) {
    return {static_cast<int>(std::lround(color.r * 255)), static_cast<int>(std::lround(color.g * 255)),
            static_cast<int>(std::lround(color.b * 255))};
}

class RenderScene : public ::testing::Test {
protected:
    static constexpr glm::ivec2 DefaultSize{1440, 720};

    static void SetUpTestSuite() { window = std::make_unique<platform::Window>(); }
    static void TearDownTestSuite() { window.reset(); }

    void SetUp() override {
        window->MakeCurrent();
        renderer = std::make_unique<platform::Renderer>(sprites);
    }
    void TearDown() override {
        target.reset();
        renderer.reset();
    }

    platform::GameObject& Panel(platform::GameObject& parent, std::string name, platform::Rect at,
                                platform::Color color) {
        platform::GameObject& object = parent.AddChild(std::move(name));
        object.rect = testsupport::BottomLeftRect(at.x, at.y, at.width, at.height);
        object.AddComponent<platform::Image>().color = color;
        return object;
    }
    platform::Text& Label(platform::GameObject& parent, std::string name, platform::Rect at, std::string text,
                          float fontSize, platform::Color color) {
        platform::GameObject& object = parent.AddChild(std::move(name));
        object.rect = testsupport::BottomLeftRect(at.x, at.y, at.width, at.height);
        auto& label = object.AddComponent<platform::Text>();
        label.text = std::move(text);
        label.fontSize = fontSize;
        label.color = color;
        return label;
    }

    // Draws one frame at `size` into an offscreen target (the offscreen driver's window surface
    // keeps its first size) and reads it back.
    const platform::PixelImage& Draw(glm::ivec2 size = DefaultSize) {
        if (!target || target->Size() != size) target = std::make_unique<platform::RenderTarget>(size);
        target->Bind();
        renderer->Draw(scene, size);
        frame = renderer->ReadPixels();
        platform::RenderTarget::Unbind();
        return frame;
    }
    Rgb PixelAt(int x, int yFromBottom) const {
        const uint8_t* pixel = frame.Pixel(x, frame.height - 1 - yFromBottom);
        return {pixel[0], pixel[1], pixel[2]};
    }
    // The pixel under a canvas point in the last drawn frame.
    Rgb ColorAt(glm::vec2 canvasPoint) const {
        const glm::vec2 pixel = renderer->Fit().ToPixels(canvasPoint);
        return PixelAt(static_cast<int>(pixel.x), static_cast<int>(pixel.y));
    }
    // Pixels of the last frame matching `test`, inside (or outside) a canvas rectangle.
    enum class Region { Inside, Outside };
    int Count(const platform::Rect& canvasRect, Region region, const std::function<bool(const Rgb&)>& test) const {
        const platform::Rect area = renderer->Fit().ToPixels(canvasRect);
        int count = 0;
        for (int y = 0; y < frame.height; ++y)
            for (int x = 0; x < frame.width; ++x) {
                const bool inside = x + 0.5f >= area.x && x + 0.5f <= area.x + area.width && y + 0.5f >= area.y &&
                                    y + 0.5f <= area.y + area.height;
                if (inside == (region == Region::Inside) && test(PixelAt(x, y))) ++count;
            }
        return count;
    }
    Rgb Background() const { return ToRgb(renderer->canvasColor); }

    static inline std::unique_ptr<platform::Window> window;
    platform::Scene scene;
    platform::GameObject& canvas = MakeCanvas();
    platform::SpriteRegistry sprites;
    std::unique_ptr<platform::Renderer> renderer;
    std::unique_ptr<platform::RenderTarget> target;
    platform::PixelImage frame;

private:
    platform::GameObject& MakeCanvas() {
        platform::GameObject& object = scene.CreateObject("Canvas");
        object.rect = platform::RectLayout::Stretch();
        return object;
    }
};

}  // namespace rendertest
