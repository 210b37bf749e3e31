#pragma once
// Draws the scene tree each frame onto the 2160 x 1080 canvas fitted into the framebuffer: in tree
// order (later siblings and children on top), skipping inactive objects and whatever canvas groups
// fade to nothing; images, labels, rect-mask clipping and registered passes. Keeps every active
// camera's pixel size equal to the canvas area, so pointer maths in canvas units matches the screen.
// Pictures and meshes come immediately (made when first drawn) or in the background: then a picture
// not made yet shows a soft placeholder card of the same size until workers have made it and its
// upload's turn has come. Needs the window's GL context current for its whole life.
//
// Survey walks the tree as Draw would and sums up what it would draw, without drawing: a window
// whose survey is unchanged and not live need not be drawn again (see FrameSurvey).
#include <cstdint>
#include <memory>
#include <optional>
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
class Text;

// What a frame would show: a signature of every quad and label it would draw, and whether it shows
// something that changes by itself from frame to frame (a pass's models, pictures on their way).
// Two frames with the same signature, neither live, look the same.
struct FrameSurvey {
    uint64_t signature = 0;
    bool live = false;
    bool operator==(const FrameSurvey&) const = default;
};

class Renderer {
public:
    explicit Renderer(SpriteRegistry& sprites = SpriteRegistry::Current());
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;
    ~Renderer();

    void AddPass(std::unique_ptr<IRenderPass> pass);

    // For the renderer's textures and every pass, those added later included.
    void SetArtLoading(AssetLoading loading);
    // Waits for the pictures and meshes the last Draw went without and uploads them all; false
    // when there were none. A still picture draws again until it is false.
    bool FinishPendingArt();

    // Before the first frame, as part of starting: makes the driver ready for every state the flat
    // widgets are drawn in, so the first frame costs about what any frame showing as much does.
    // It draws into a corner of the current framebuffer, which the next frame's clear covers.
    void WarmUp() { painter.WarmUp(); }
    // Draws into the current framebuffer, which is `framebufferSize` pixels.
    void Draw(Scene& scene, glm::ivec2 framebufferSize);
    // What Draw would draw now, worked out without drawing or asking for any picture.
    FrameSurvey Survey(Scene& scene, glm::ivec2 framebufferSize);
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
    // One slice of the passes' warm-up, while any is left.
    void WarmUpStep();
    void Walk(GameObject& object, float alpha, Rect clip);
    void DrawComponent(Component& component, GameObject& object, float alpha, const Rect& clip);
    void DrawImage(const Image& image, const GameObject& object, const Rect& world, float alpha);
    // How the image is drawn, or nothing when it is not; its picture as the frame would look it up.
    std::optional<QuadStyle> ImageStyle(const Image& image, const GameObject& object, const Rect& world, float alpha);
    void NoteLabel(const Text& label, const Rect& pixels, float pixelsPerUnit, float alpha);
    void FitFramebuffer(const Scene& scene, glm::ivec2 framebufferSize);
    void ApplyClip(const Rect& clip) const;
    void RestoreState(const Rect& clip);
    void StylePending(QuadStyle& style, float opacity) const;

    QuadPainter painter;
    TextPainter texts;
    SpriteTextureCache sprites;
    std::vector<std::unique_ptr<IRenderPass>> passes;
    glm::ivec2 framebuffer{0, 0};
    CanvasFit fit;
    AssetLoading artLoading = AssetLoading::Immediate;
    int64_t frames = 0;
    // Until a frame finds no warm-up slice left, the survey says the picture is live: a window that
    // skips unchanged frames would otherwise leave the warm-up undone while the player sits still,
    // and the first overview would compile its shaders when it opens.
    bool warmUpPending = true;
    // The product of the TintGroups above the object being drawn.
    Color tint = Color::White();
    // Set while a survey walks the tree: nothing is drawn, every draw is summed up in `survey`.
    bool surveying = false;
    FrameSurvey survey;
};

}  // namespace platform
