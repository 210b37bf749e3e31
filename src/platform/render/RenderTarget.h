#pragma once
// An offscreen framebuffer (RGBA colour and depth) of a fixed size: for drawing at a size the
// window does not have (tests, screenshots on SDL's offscreen driver, whose window surface keeps
// its first size). Needs a current GL context.
#include <glm/vec2.hpp>

namespace platform {

class RenderTarget {
public:
    explicit RenderTarget(glm::ivec2 size);
    RenderTarget(const RenderTarget&) = delete;
    RenderTarget& operator=(const RenderTarget&) = delete;
    ~RenderTarget();

    glm::ivec2 Size() const { return size; }
    // Drawing and reading go to this target until Unbind().
    void Bind() const;
    // Back to the window's own framebuffer.
    static void Unbind();

private:
    glm::ivec2 size;
    unsigned framebuffer = 0;
    unsigned color = 0;
    unsigned depth = 0;
};

}  // namespace platform
