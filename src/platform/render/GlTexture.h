#pragma once
// One OpenGL 2D texture of RGBA pixels, deleted with the object. Needs a current GL context for
// its whole life.
#include <cstdint>
#include <vector>

#include "platform/image/PixelImage.h"

namespace platform {

// Mipmapped: for pictures drawn smaller than they are made (icons in list cells).
enum class TextureFilter { Nearest, Linear, Mipmapped };

class GlTexture {
public:
    GlTexture() = default;
    // Uploads the picture (rows top-down, as pictures are stored); edges clamp. Mipmapped, it
    // uploads the picture's ready smaller copies, or makes them when it has none.
    explicit GlTexture(const PixelImage& image, TextureFilter filter = TextureFilter::Linear);
    GlTexture(GlTexture&& other) noexcept;
    GlTexture& operator=(GlTexture&& other) noexcept;
    GlTexture(const GlTexture&) = delete;
    GlTexture& operator=(const GlTexture&) = delete;
    ~GlTexture();

    unsigned Id() const { return id; }
    int Width() const { return width; }
    int Height() const { return height; }

private:
    void Upload(int level, const PixelImage& image) const;
    void UploadLevels(const std::vector<PixelImage>& levels) const;

    unsigned id = 0;
    int width = 0;
    int height = 0;
};

}  // namespace platform
