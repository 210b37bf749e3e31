#include "platform/render/Renderer.h"

#include <epoxy/gl.h>

#include <algorithm>
#include <cmath>
#include <string_view>
#include <utility>

#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/render/PixelRect.h"
#include "platform/widgets/Camera.h"
#include "platform/widgets/CanvasGroup.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/RectMask.h"
#include "platform/widgets/Text.h"
#include "platform/widgets/TintGroup.h"

namespace platform {

namespace {

// Unknown sprites still show where they sit: the tint over a neutral panel, with a lighter rim.
constexpr Color PlaceholderBase{0.30f, 0.33f, 0.38f, 1};
constexpr float PlaceholderRimLift = 0.18f;
// A picture on its way: a soft grey card, the same for every rarity, breathing gently so it reads
// as "coming" rather than as a missing picture.
constexpr Color PendingCard{0.62f, 0.65f, 0.72f, 1};
constexpr float PendingOpacityLow = 0.07f;
constexpr float PendingOpacityHigh = 0.16f;
// One full pulse, counted in drawn frames rather than in time.
constexpr float PendingPulseFrames = 80;
constexpr float PendingCornerRadius = 10;  // canvas units, for pictures drawn square-cornered
// Marks and badges smaller than this (canvas units, either side) wait unseen: a card of their
// size over a card of the picture beside them only looks like clutter.
constexpr float SmallestPendingCard = 80;

// Limits alpha to 0..1: 1.5 becomes 1, while negative values and NaN become 0.
float GroupAlpha(const CanvasGroup& group) { return group.alpha > 0 ? std::min(group.alpha, 1.0f) : 0.0f; }

// Centres the largest rectangle of the given width-to-height ratio in the box. A 200 x 100 box
// with aspect 1 gives 100 x 100 moved right by 50; with aspect 4 it gives 200 x 50 moved up by 25.
// An unusable aspect or height returns the box unchanged.
Rect FitAspect(const Rect& box, float aspect) {
    if (!(aspect > 0) || !(box.height > 0)) return box;
    if (box.width / box.height > aspect) {
        const float width = box.height * aspect;
        return {box.x + (box.width - width) * 0.5f, box.y, width, box.height};
    }
    const float height = box.width / aspect;
    return {box.x, box.y + (box.height - height) * 0.5f, box.width, height};
}

// How much the scale of the object and its ancestors grows or shrinks its contents: labels and
// corners of a control shrunk while pressed shrink with it.
float ContentScale(const GameObject& object, const Rect& world) {
    const Rect local = object.LocalRect();
    // Height decides, width stands in when the height is zero, and an object with neither counts
    // as unscaled. A local height of 100 shown as 90 gives 0.9.
    if (local.height > 0) return world.height / local.height;
    return local.width > 0 ? world.width / local.width : 1.0f;
}

Color Tinted(const Color& color, const Color& tint) {
    return {color.r * tint.r, color.g * tint.g, color.b * tint.b, color.a * tint.a};
}

// FNV-1a over the bytes of each value: a signature, not a guard against anyone.
struct Signature {
    uint64_t value = 14695981039346656037ull;
    template <class T>
    void Add(const T& item) {
        const auto* bytes = reinterpret_cast<const unsigned char*>(&item);
        for (size_t i = 0; i < sizeof(T); ++i) value = (value ^ bytes[i]) * 1099511628211ull;
    }
    void Add(std::string_view text) {
        Add(text.size());
        for (char c : text) Add(c);
    }
    void Add(const Rect& rect) {
        Add(rect.x);
        Add(rect.y);
        Add(rect.width);
        Add(rect.height);
    }
    void Add(const Color& color) {
        Add(color.r);
        Add(color.g);
        Add(color.b);
        Add(color.a);
    }
};

// Moves each channel the given share of its way to white: 0.30 lifted by 0.18 becomes 0.426. Alpha
// is kept.
Color Lifted(const Color& color, float amount) {
    auto lift = [&](float channel) { return channel + (1 - channel) * amount; };
    return {lift(color.r), lift(color.g), lift(color.b), color.a};
}

}  // namespace

Renderer::Renderer(SpriteRegistry& spriteRegistry) : sprites(spriteRegistry) {}

Renderer::~Renderer() = default;

void Renderer::AddPass(std::unique_ptr<IRenderPass> pass) {
    if (!pass) return;
    // A pass added after SetArtLoading still gets the current mode.
    pass->SetLoading(artLoading);
    passes.push_back(std::move(pass));
}

void Renderer::SetArtLoading(AssetLoading loading) {
    artLoading = loading;
    sprites.SetLoading(loading);
    for (const auto& pass : passes) pass->SetLoading(loading);
}

bool Renderer::FinishPendingArt() {
    bool any = sprites.FinishPending();
    // The call stands before the || so that every pass finishes its art even when an earlier one
    // already reported some.
    for (const auto& pass : passes) any = pass->FinishPending() || any;
    return any;
}

void Renderer::FitFramebuffer(const Scene& scene, glm::ivec2 framebufferSize) {
    framebuffer = glm::max(framebufferSize, glm::ivec2(1, 1));
    fit = CanvasFit::For(glm::vec2(framebuffer), scene.Space().Size());
}

FrameSurvey Renderer::Survey(Scene& scene, glm::ivec2 framebufferSize) {
    FitFramebuffer(scene, framebufferSize);
    surveying = true;
    survey = {};
    Signature frame;
    frame.Add(framebuffer.x);
    frame.Add(framebuffer.y);
    survey.signature = frame.value;
    Walk(scene.Root(), 1, PixelRect::Snap(fit.CanvasPixels()));
    surveying = false;
    if (warmUpPending) survey.live = true;
    return survey;
}

void Renderer::Draw(Scene& scene, glm::ivec2 framebufferSize) {
    FitFramebuffer(scene, framebufferSize);
    // The first frame is the one the player waits for at start; the slices come after it.
    if (frames > 0)
        WarmUpStep();
    else
        warmUpPending = !passes.empty();
    const Rect canvas = PixelRect::Snap(fit.CanvasPixels());
    glViewport(0, 0, framebuffer.x, framebuffer.y);
    glDisable(GL_SCISSOR_TEST);
    glClearColor(letterboxColor.r, letterboxColor.g, letterboxColor.b, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glEnable(GL_SCISSOR_TEST);
    ApplyClip(canvas);
    glClearColor(canvasColor.r, canvasColor.g, canvasColor.b, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    const RenderContext frameContext{framebuffer, fit, canvas, 1};
    for (const auto& pass : passes) pass->BeginFrame(frameContext);
    RestoreState(canvas);
    Walk(scene.Root(), 1, canvas);
    glDisable(GL_SCISSOR_TEST);
    for (const auto& pass : passes) pass->EndFrame();
    texts.EndFrame();
    sprites.EndFrame();
    ++frames;
}

void Renderer::WarmUpStep() {
    warmUpPending = false;
    for (const auto& pass : passes)
        if (pass->WarmUpStep()) {
            warmUpPending = true;
            return;
        }
}

void Renderer::Walk(GameObject& object, float alpha, Rect clip) {
    if (!object.IsActiveSelf()) return;
    bool masked = false;
    Color ownTint = tint;
    for (const auto& component : object.Components()) {
        if (!component->IsEnabled()) continue;
        if (const auto* group = dynamic_cast<const CanvasGroup*>(component.get())) alpha *= GroupAlpha(*group);
        if (const auto* group = dynamic_cast<const TintGroup*>(component.get())) ownTint = Tinted(ownTint, group->tint);
        if (dynamic_cast<const RectMask*>(component.get())) masked = true;
    }
    if (!(alpha > 0)) return;
    const Rect outer = clip;
    if (masked) {
        clip = PixelRect::Intersect(clip, PixelRect::Snap(fit.ToPixels(object.WorldRect())));
        if (!(clip.width > 0) || !(clip.height > 0)) return;
        ApplyClip(clip);
        if (surveying) {
            Signature masking{survey.signature};
            masking.Add(clip);
            survey.signature = masking.value;
        }
    }
    const Color outerTint = std::exchange(tint, ownTint);
    for (const auto& component : object.Components())
        if (component->IsEnabled()) DrawComponent(*component, object, alpha, clip);
    for (size_t index = 0; index < object.ChildCount(); ++index)
        if (GameObject* child = object.Child(index)) Walk(*child, alpha, clip);
    tint = outerTint;
    if (masked) ApplyClip(outer);
}

void Renderer::DrawComponent(Component& component, GameObject& object, float alpha, const Rect& clip) {
    const auto* image = dynamic_cast<const Image*>(&component);
    const auto* label = image ? nullptr : dynamic_cast<const Text*>(&component);
    // Nothing wholly outside the clip (rows of a long list under its mask) is drawn, so its picture
    // is not even made or its text laid out.
    const Rect world = image || label ? object.WorldRect() : Rect{};
    const Rect pixels = fit.ToPixels(world);
    if ((image || label) && PixelRect::IsEmpty(PixelRect::Intersect(pixels, clip))) return;
    if (image) {
        // Backdrops and bars go on past the canvas to the window's edges.
        const bool bleeds = fit.BleedToEdges(pixels, glm::vec2(framebuffer)) != pixels;
        if (bleeds) ApplyClip(PixelRect::Snap(fit.WidenClip(clip, glm::vec2(framebuffer))));
        DrawImage(*image, object, world, alpha);
        if (bleeds) ApplyClip(clip);
    } else if (label) {
        const float pixelsPerUnit = fit.scale * ContentScale(object, world);
        if (surveying)
            NoteLabel(*label, pixels, pixelsPerUnit, label->color.a * tint.a * alpha);
        else
            texts.Draw(*label, pixels, pixelsPerUnit, label->color.a * tint.a * alpha, painter, tint);
    } else if (auto* camera = dynamic_cast<Camera*>(&component)) {
        const Rect canvas = fit.CanvasPixels();
        camera->pixelWidth = std::max(1, static_cast<int>(std::lround(canvas.width)));
        camera->pixelHeight = std::max(1, static_cast<int>(std::lround(canvas.height)));
    }
    for (const auto& pass : passes) {
        if (!pass->Handles(component)) continue;
        // What a pass draws (models turning, lit, animated) is not summed up: it is drawn every frame.
        if (surveying) {
            survey.live = true;
            break;
        }
        pass->Draw(component, RenderContext{framebuffer, fit, clip, alpha});
        RestoreState(clip);
        break;
    }
}

void Renderer::DrawImage(const Image& image, const GameObject& object, const Rect& world, float alpha) {
    const std::optional<QuadStyle> style = ImageStyle(image, object, world, alpha);
    if (!style) return;
    if (!surveying) {
        painter.Draw(*style);
        return;
    }
    Signature quad{survey.signature};
    quad.Add(style->pixels);
    quad.Add(style->color);
    quad.Add(style->cornerRadius);
    quad.Add(style->texture);
    quad.Add(style->textureAlpha);
    quad.Add(style->fill);
    quad.Add(style->fillAmount);
    quad.Add(style->borderWidth);
    quad.Add(style->borderColor);
    survey.signature = quad.value;
}

void Renderer::NoteLabel(const Text& label, const Rect& pixels, float pixelsPerUnit, float alpha) {
    Signature text{survey.signature};
    text.Add(std::string_view(label.text));
    text.Add(pixels);
    text.Add(pixelsPerUnit);
    text.Add(alpha);
    text.Add(tint);
    text.Add(label.color);
    text.Add(label.fontSize);
    text.Add(label.alignment);
    text.Add(label.overflow);
    text.Add(label.wordWrap);
    text.Add(label.richText);
    text.Add(label.caret);
    text.Add(label.selected);
    text.Add(label.selectionColor);
    survey.signature = text.value;
}

std::optional<QuadStyle> Renderer::ImageStyle(const Image& image, const GameObject& object, const Rect& world,
                                              float alpha) {
    const Color color = Tinted(image.color, tint);
    const float opacity = color.a * alpha;
    if (!(opacity > 0)) return std::nullopt;
    QuadStyle style;
    style.pixels = fit.BleedToEdges(fit.ToPixels(world), glm::vec2(framebuffer));
    style.color = {color.r, color.g, color.b, opacity};
    style.cornerRadius = image.cornerRadius * fit.scale * ContentScale(object, world);
    style.fill = image.fill;
    style.fillAmount = image.FillAmount();
    if (image.borderWidth > 0) {
        const Color border = Tinted(image.borderColor, tint);
        style.borderColor = {border.r, border.g, border.b, border.a * alpha};
        style.borderWidth = std::max(1.0f, image.borderWidth * fit.scale * ContentScale(object, world));
    }
    if (image.sprite.IsSet()) {
        const auto found = surveying ? sprites.Peek(image.sprite.name) : sprites.Look(image.sprite.name);
        // A picture on its way keeps the frames coming until it is in.
        if (found.pending && surveying) survey.live = true;
        if (const GlTexture* texture = found.gpu) {
            style.texture = texture;
            if (image.preserveAspect)
                style.pixels = FitAspect(style.pixels, static_cast<float>(texture->Width()) / texture->Height());
        } else if (found.pending) {
            if (std::min(world.width, world.height) < SmallestPendingCard) return std::nullopt;
            style.cornerRadius = std::max(style.cornerRadius, PendingCornerRadius * fit.scale);
            StylePending(style, opacity);
        } else {
            const Color tinted{PlaceholderBase.r * image.color.r, PlaceholderBase.g * image.color.g,
                               PlaceholderBase.b * image.color.b, opacity};
            style.color = tinted;
            style.borderColor = Lifted(tinted, PlaceholderRimLift);
            style.borderWidth = std::max(1.0f, 2 * fit.scale);
        }
    }
    return style;
}

// The cosine wave starts at 0, peaks after 40 frames and returns at 80, taking the card's strength
// from 0.07 to 0.16 and back. The result is multiplied by the image's own opacity, so pending
// cards fade with their group. The rim has half the card's alpha and so looks fainter than its
// middle.
void Renderer::StylePending(QuadStyle& style, float opacity) const {
    constexpr float Pi = 3.14159265f;
    const float wave = 0.5f - 0.5f * std::cos(2 * Pi * static_cast<float>(frames) / PendingPulseFrames);
    const float strength = PendingOpacityLow + (PendingOpacityHigh - PendingOpacityLow) * wave;
    style.color = {PendingCard.r, PendingCard.g, PendingCard.b, strength * opacity};
    style.borderColor = {PendingCard.r, PendingCard.g, PendingCard.b, 0.5f * strength * opacity};
    style.borderWidth = std::max(1.0f, 2 * fit.scale);
}

void Renderer::ApplyClip(const Rect& clip) const {
    if (surveying) return;
    glScissor(static_cast<GLint>(clip.x), static_cast<GLint>(clip.y), static_cast<GLsizei>(clip.width),
              static_cast<GLsizei>(clip.height));
}

void Renderer::RestoreState(const Rect& clip) {
    if (surveying) return;
    glViewport(0, 0, framebuffer.x, framebuffer.y);
    glEnable(GL_SCISSOR_TEST);
    ApplyClip(clip);
    painter.Begin(framebuffer);
}

PixelImage Renderer::ReadPixels() const {
    PixelImage image(framebuffer.x, framebuffer.y);
    if (!image.IsValid()) return {};
    // Rows of four-byte pixels are always multiples of 4, so they arrive without padding and match
    // the stride below.
    glPixelStorei(GL_PACK_ALIGNMENT, 4);
    std::vector<uint8_t> bottomUp(image.rgba.size());
    glReadPixels(0, 0, framebuffer.x, framebuffer.y, GL_RGBA, GL_UNSIGNED_BYTE, bottomUp.data());
    const size_t stride = static_cast<size_t>(framebuffer.x) * 4;
    // GL returns the bottom row first: with a height of 3, output row 0 comes from row 2 of the
    // buffer.
    for (int row = 0; row < framebuffer.y; ++row)
        std::copy_n(bottomUp.data() + (framebuffer.y - 1 - row) * stride, stride, image.rgba.data() + row * stride);
    // Blending also changes the framebuffer's alpha, which would otherwise show up as transparency
    // in the saved picture.
    for (size_t alphaIndex = 3; alphaIndex < image.rgba.size(); alphaIndex += 4) image.rgba[alphaIndex] = 255;
    return image;
}

}  // namespace platform
