#pragma once
// Writing what the screen shows to a PNG file. The desktop runner, which owns the renderer,
// installs the writer; a headless run has no screen, so a capture there fails with a reason.
#include <filesystem>
#include <functional>
#include <string>

namespace platform {

class ScreenCapture {
public:
    // Writes the picture to the path; returns an error text, empty on success.
    using Writer = std::function<std::string(const std::filesystem::path& path)>;

    // An empty writer removes it (the renderer is going away).
    void SetWriter(Writer value) { writer = std::move(value); }
    std::string Capture(const std::filesystem::path& path) const;

private:
    Writer writer;
};

}  // namespace platform
