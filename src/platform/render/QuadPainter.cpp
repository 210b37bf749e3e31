#include "platform/render/QuadPainter.h"

#include <epoxy/gl.h>

#include <algorithm>

#include "platform/image/PixelImage.h"

#include "platform/render/GlTexture.h"

namespace platform {

namespace {

// Indices 0 to 3 give corners (0,0), (1,0), (0,1) and (1,1), in strip order. With a framebuffer
// 200 wide, origin 50 and size 100, x runs from -0.5 to 0.5 in clip space.
constexpr const char* VertexSource = R"(#version 330 core
uniform vec2 framebuffer;
uniform vec2 origin;
uniform vec2 size;
out vec2 local;
void main() {
    vec2 corner = vec2(float(gl_VertexID & 1), float(gl_VertexID >> 1));
    local = corner * size;
    gl_Position = vec4((origin + local) / framebuffer * 2.0 - 1.0, 0.0, 1.0);
}
)";

// BoxDistance is negative inside the shape and 0 on its edge, where coverage is 0.5. With a border
// of 2, the border colour is full at d = -1, half at -2 and gone at -2.5. Radial fill runs
// clockwise from the top, so 0.25 keeps the upper right quarter. Mode 2 returns before the border
// step.
constexpr const char* FragmentSource = R"(#version 330 core
in vec2 local;
out vec4 fragColor;
uniform vec2 size;
uniform vec4 color;
uniform float radius;
uniform int textureMode;
uniform sampler2D image;
uniform int fillMode;
uniform float fillAmount;
uniform float borderWidth;
uniform vec4 borderColor;

float BoxDistance(vec2 p, vec2 halfSize, float r) {
    vec2 q = abs(p) - halfSize + vec2(r);
    return length(max(q, 0.0)) + min(max(q.x, q.y), 0.0) - r;
}

bool OutsideFill(vec2 uv) {
    if (fillMode == 1) return uv.x > fillAmount;
    if (fillMode == 2) return uv.y > fillAmount;
    if (fillMode == 3) {
        vec2 d = uv - vec2(0.5);
        float angle = atan(d.x, d.y);
        if (angle < 0.0) angle += 6.28318531;
        return angle > fillAmount * 6.28318531;
    }
    return false;
}

void main() {
    vec2 uv = local / size;
    if (fillMode != 0 && OutsideFill(uv)) discard;
    float r = min(radius, 0.5 * min(size.x, size.y));
    float d = BoxDistance(local - 0.5 * size, 0.5 * size, r);
    float coverage = clamp(0.5 - d, 0.0, 1.0);
    if (coverage <= 0.0) discard;
    vec4 texel = textureMode != 0 ? texture(image, vec2(uv.x, 1.0 - uv.y)) : vec4(1.0);
    if (textureMode == 2) {
        fragColor = vec4(texel.rgb * color.rgb, texel.a) * color.a * coverage;
        return;
    }
    vec4 c = color * texel;
    if (borderWidth > 0.0) c = mix(c, borderColor, clamp(d + borderWidth + 0.5, 0.0, 1.0));
    fragColor = vec4(c.rgb * c.a, c.a) * coverage;
}
)";

// These numbers must match the fillMode tests in OutsideFill.
int FillMode(ImageFill fill) {
    switch (fill) {
        case ImageFill::None: return 0;
        case ImageFill::Horizontal: return 1;
        case ImageFill::Vertical: return 2;
        case ImageFill::Radial: return 3;
    }
    return 0;
}

}  // namespace

QuadPainter::QuadPainter()
    : program(VertexSource, FragmentSource),
      framebufferUniform(program.Uniform("framebuffer")),
      originUniform(program.Uniform("origin")),
      sizeUniform(program.Uniform("size")),
      colorUniform(program.Uniform("color")),
      radiusUniform(program.Uniform("radius")),
      textureModeUniform(program.Uniform("textureMode")),
      fillModeUniform(program.Uniform("fillMode")),
      fillAmountUniform(program.Uniform("fillAmount")),
      borderWidthUniform(program.Uniform("borderWidth")),
      borderColorUniform(program.Uniform("borderColor")),
      imageUniform(program.Uniform("image")) {
    // The core profile refuses to draw without a bound vertex array, even one with no attributes.
    glGenVertexArrays(1, &vertexArray);
}

QuadPainter::~QuadPainter() { glDeleteVertexArrays(1, &vertexArray); }

void QuadPainter::Begin(glm::ivec2 framebufferSize) {
    glUseProgram(program.Id());
    glBindVertexArray(vertexArray);
    glUniform2f(framebufferUniform, static_cast<float>(framebufferSize.x), static_cast<float>(framebufferSize.y));
    // The sampler reads unit 0, which is also left active so that Draw's glBindTexture lands
    // there.
    glUniform1i(imageUniform, 0);
    glActiveTexture(GL_TEXTURE0);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
}

void QuadPainter::WarmUp() {
    PixelImage picture(4, 4);
    const GlTexture label(picture, TextureFilter::Nearest);
    const GlTexture sprite(picture, TextureFilter::Mipmapped);
    Begin({1, 1});
    glViewport(0, 0, 1, 1);
    glEnable(GL_SCISSOR_TEST);
    glScissor(0, 0, 1, 1);
    glBindTexture(GL_TEXTURE_2D, 0);
    QuadStyle style;
    style.pixels = {0, 0, 1, 1};
    style.color = Color::Clear();
    Draw(style);
    for (const GlTexture* texture : {&label, &sprite}) {
        style.texture = texture;
        Draw(style);
    }
    glBindTexture(GL_TEXTURE_2D, 0);
    glDisable(GL_SCISSOR_TEST);
}

void QuadPainter::Draw(const QuadStyle& style) {
    if (!(style.pixels.width > 0) || !(style.pixels.height > 0)) return;
    glUniform2f(originUniform, style.pixels.x, style.pixels.y);
    glUniform2f(sizeUniform, style.pixels.width, style.pixels.height);
    glUniform4f(colorUniform, style.color.r, style.color.g, style.color.b, style.color.a);
    glUniform1f(radiusUniform, std::max(style.cornerRadius, 0.0f));
    int textureMode = 0;
    if (style.texture) {
        textureMode = style.textureAlpha == TextureAlpha::Premultiplied ? 2 : 1;
        glBindTexture(GL_TEXTURE_2D, style.texture->Id());
    }
    glUniform1i(textureModeUniform, textureMode);
    glUniform1i(fillModeUniform, FillMode(style.fill));
    glUniform1f(fillAmountUniform, style.fillAmount);
    glUniform1f(borderWidthUniform, style.borderWidth);
    glUniform4f(borderColorUniform, style.borderColor.r, style.borderColor.g, style.borderColor.b, style.borderColor.a);
    glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
}

}  // namespace platform
