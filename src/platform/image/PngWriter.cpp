/*
 * Encodes the picture into a `.part` file beside the target and renames that onto it, deleting the
 * partial file when either step fails.
 */
#include "platform/image/PngWriter.h"

#include <stb_image_write.h>

#include <system_error>

namespace platform {

std::string PngWriter::Write(const std::filesystem::path& path, const PixelImage& image) {
    if (!image.IsValid()) return "no picture to write";
    std::filesystem::path temporary = path;
    temporary += ".part";
    const int stride = image.width * 4;
    if (!stbi_write_png(temporary.c_str(), image.width, image.height, 4, image.rgba.data(), stride)) {
        // The error code overload keeps a failed removal from throwing; the caller gets the write
        // error either way.
        std::error_code ignored;
        std::filesystem::remove(temporary, ignored);
        return "cannot write " + path.string();
    }
    std::error_code error;
    std::filesystem::rename(temporary, path, error);
    if (error) {
        std::filesystem::remove(temporary, error);
        return "cannot write " + path.string();
    }
    return "";
}

}  // namespace platform
