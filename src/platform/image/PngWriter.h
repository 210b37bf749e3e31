#pragma once
// Writes pixel images to PNG files (screenshots, generated art). The file is written beside its
// final name and renamed over it, so a reader never sees half a picture.
#include <filesystem>
#include <string>

#include "platform/image/PixelImage.h"

namespace platform {

class PngWriter {
public:
    // Returns an error text, empty on success.
    static std::string Write(const std::filesystem::path& path, const PixelImage& image);
};

}  // namespace platform
