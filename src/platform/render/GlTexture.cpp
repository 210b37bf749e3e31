/*
 * Creates a GL texture, sets its filters and edge mode, then fills level 0 and, when mipmapped,
 * the smaller levels. The upload helpers act on whatever texture is bound to the active unit, so
 * StartTexture must come first and nothing may rebind in between. An id of 0 marks an object that
 * owns no texture.
 */
#include "platform/render/GlTexture.h"

#include <epoxy/gl.h>

#include <utility>

#include "platform/image/MipChain.h"

namespace platform {

namespace {

void StartTexture(unsigned& id, TextureFilter filter) {
    glGenTextures(1, &id);
    glBindTexture(GL_TEXTURE_2D, id);
    const GLint magnify = filter == TextureFilter::Nearest ? GL_NEAREST : GL_LINEAR;
    // Mipmaps serve shrinking only; enlarging a Mipmapped texture uses GL_LINEAR, as GL has no
    // mipmapped magnification.
    const GLint minify = filter == TextureFilter::Mipmapped ? GL_LINEAR_MIPMAP_LINEAR : magnify;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, minify);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, magnify);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
}

}  // namespace

GlTexture::GlTexture(const PixelImage& image, TextureFilter filter) : width(image.width), height(image.height) {
    StartTexture(id, filter);
    Upload(0, image);
    if (filter == TextureFilter::Mipmapped) UploadLevels(image.mips.empty() ? MipChain(image) : image.mips);
}

void GlTexture::Upload(int level, const PixelImage& image) const {
    glTexImage2D(GL_TEXTURE_2D, level, GL_RGBA8, image.width, image.height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 image.rgba.data());
}

// Mipmaps made on the CPU: a software GL driver's own generation is far slower.
void GlTexture::UploadLevels(const std::vector<PixelImage>& levels) const {
    // Level 0 is the picture itself, so three copies fill levels 1 to 3 and the maximum level
    // becomes 3. Without that cap GL expects a chain down to 1x1 and treats a shorter one as
    // incomplete.
    for (size_t level = 0; level < levels.size(); ++level) Upload(static_cast<int>(level + 1), levels[level]);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, static_cast<GLint>(levels.size()));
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
