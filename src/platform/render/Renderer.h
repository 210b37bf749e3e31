#pragma once
// Draws the scene tree each frame onto the 2160 x 1080 canvas fitted into the framebuffer: in tree
// order (later siblings and children on top), skipping inactive objects and whatever canvas groups
// fade to nothing; images, labels, rect-mask clipping and registered passes. Keeps every active
// camera's pixel size equal to the canvas area, so pointer maths in canvas units matches the screen.
// Needs the window's GL context current for its whole life.
#include <memory>
#include <vector>

#include <glm/vec2.hpp>

#include "platform/image/PixelImage.h"
#include "platform/image/SpriteRegistry.h"
#include "platform/render/CanvasFit.h"
#include "platform/render/IRenderPass.h"
#include "platform/render/QuadPainter.h"
#include "platform/render/SpriteTextureCache.h"
#include "platform/render/TextPainter.h"
#include "platform/widgets/Color.h"

namespace platform {

class GameObject;
class Image;
class Scene;

class Renderer {
public:
    explicit Renderer(SpriteRegistry& sprites = SpriteRegistry::Current());
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;
    ~Renderer();

    void AddPass(std::unique_ptr<IRenderPass> pass);

    // Draws into the current framebuffer, which is `framebufferSize` pixels.
    void Draw(Scene& scene, glm::ivec2 framebufferSize);
    // What the last Draw left in the framebuffer: rows top-down, fully opaque. Read it before the
    // window swaps buffers.
    PixelImage ReadPixels() const;

    const CanvasFit& Fit() const { return fit; }
    TextPainter& Texts() { return texts; }
    // The sprites' GPU copies, for passes that draw sprites too.
    SpriteTextureCache& Textures() { return sprites; }

    Color letterboxColor = Color::Black();
    Color canvasColor = Color::FromBytes(18, 20, 26);

private:
    void Walk(GameObject& object, float alpha, Rect clip);
    void DrawComponent(Component& component, GameObject& object, float alpha, const Rect& clip);
    void DrawImage(const Image& image, const GameObject& object, const Rect& world, float alpha);
    void ApplyClip(const Rect& clip) const;
    void RestoreState(const Rect& clip);

    QuadPainter painter;
    TextPainter texts;
    SpriteTextureCache sprites;
    std::vector<std::unique_ptr<IRenderPass>> passes;
    glm::ivec2 framebuffer{0, 0};
    CanvasFit fit;
};

}  // namespace platform
