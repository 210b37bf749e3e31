/*
 * Hands a capture to the installed writer, or returns an error text when there is none.
 */
#include "platform/services/ScreenCapture.h"

namespace platform {

std::string ScreenCapture::Capture(const std::filesystem::path& path) const {
    if (!writer) return "there is no screen to capture (headless run)";
    return writer(path);
}

}  // namespace platform
