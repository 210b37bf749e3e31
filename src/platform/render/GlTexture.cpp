#include "platform/render/GlTexture.h"

#include <epoxy/gl.h>

#include <utility>

namespace platform {

GlTexture::GlTexture(int width, int height, const uint8_t* rgba, TextureFilter filter)
    : width(width), height(height) {
    glGenTextures(1, &id);
    glBindTexture(GL_TEXTURE_2D, id);
    const GLint magnify = filter == TextureFilter::Nearest ? GL_NEAREST : GL_LINEAR;
    const GLint minify = filter == TextureFilter::Mipmapped ? GL_LINEAR_MIPMAP_LINEAR : magnify;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, minify);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, magnify);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, rgba);
    if (filter == TextureFilter::Mipmapped) glGenerateMipmap(GL_TEXTURE_2D);
}

GlTexture::GlTexture(GlTexture&& other) noexcept
    : id(std::exchange(other.id, 0)), width(other.width), height(other.height) {}

GlTexture& GlTexture::operator=(GlTexture&& other) noexcept {
    if (this != &other) {
        if (id) glDeleteTextures(1, &id);
        id = std::exchange(other.id, 0);
        width = other.width;
        height = other.height;
    }
    return *this;
}

GlTexture::~GlTexture() {
    if (id) glDeleteTextures(1, &id);
}

}  // namespace platform
