#pragma once
// Draws one axis-aligned quad per call in framebuffer pixels: a flat or textured panel with
// rounded corners (a signed-distance shader with a one-pixel soft edge), an inner border, and a
// partial fill. Blending is premultiplied; text textures arrive premultiplied, sprites straight.
#include <glm/vec2.hpp>

#include "platform/core/Rect.h"
#include "platform/render/GlProgram.h"
#include "platform/widgets/Color.h"
#include "platform/widgets/Image.h"

namespace platform {

class GlTexture;

enum class TextureAlpha { Straight, Premultiplied };

struct QuadStyle {
    Rect pixels;  // origin bottom-left, like the framebuffer
    // Multiplies the texture; a premultiplied texture takes only its alpha.
    Color color = Color::White();
    float cornerRadius = 0;  // pixels
    const GlTexture* texture = nullptr;
    TextureAlpha textureAlpha = TextureAlpha::Straight;
    ImageFill fill = ImageFill::None;
    float fillAmount = 1;
    float borderWidth = 0;  // pixels, drawn inside the edge
    Color borderColor = Color::Clear();
};

class QuadPainter {
public:
    QuadPainter();
    QuadPainter(const QuadPainter&) = delete;
    QuadPainter& operator=(const QuadPainter&) = delete;
    ~QuadPainter();

    // Binds the program and the blend state for a framebuffer of this size.
    void Begin(glm::ivec2 framebufferSize);
    // Draws one pixel in each state the painter's draws take (no picture, a label's, a sprite's
    // mipmapped one), so that a software GL driver has compiled its program for each before the
    // first frame needs it. Draws into the corner pixel of the current framebuffer.
    void WarmUp();
    void Draw(const QuadStyle& style);

private:
    GlProgram program;
    unsigned vertexArray = 0;
    int framebufferUniform, originUniform, sizeUniform, colorUniform, radiusUniform, textureModeUniform,
        fillModeUniform, fillAmountUniform, borderWidthUniform, borderColorUniform, imageUniform;
};

}  // namespace platform
