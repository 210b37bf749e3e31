#pragma once
// A block of RGBA pixels, 8 bits a channel, rows top-down: what sprite providers hand over, what
// screenshots read back and what the PNG writer takes.
#include <cstddef>
#include <cstdint>
#include <vector>

namespace platform {

struct PixelImage {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> rgba;  // width * height * 4 bytes
    // Its smaller copies for a mipmapped texture (MipChain), when made ahead of drawing; empty
    // otherwise. The sprite registry fills them on whatever thread made the picture, so uploading
    // it later costs the main thread no more than the copy.
    std::vector<PixelImage> mips;

    PixelImage() = default;
    PixelImage(int width, int height) : width(width), height(height), rgba(ByteCount(width, height)) {}

    // True when the size is positive and the buffer holds exactly that many pixels.
    bool IsValid() const { return width > 0 && height > 0 && rgba.size() == ByteCount(width, height); }
    // The four channels of one pixel; the caller keeps x and y inside the image.
    const uint8_t* Pixel(int x, int y) const { return rgba.data() + (static_cast<size_t>(y) * width + x) * 4; }

    // Called by the sprite registry before it keeps a picture.
    void PrepareForUse();
    // The pixels with the smaller copies: what keeping the picture costs.
    size_t ByteSize() const {
        size_t bytes = rgba.size();
        for (const PixelImage& level : mips) bytes += level.rgba.size();
        return bytes;
    }

    static size_t ByteCount(int w, int h) {
        return w > 0 && h > 0 ? static_cast<size_t>(w) * static_cast<size_t>(h) * 4 : 0;
    }
};

}  // namespace platform
