#pragma once
// How the game is drawn, shared by the window and by tools that draw without one: the renderer's
// passes (the overview's 3D models with their shaders) and a still picture of the scene as a PNG.
#include <string>

#include <glm/vec2.hpp>

#include "platform/image/PixelImage.h"

namespace platform {
class Renderer;
class Scene;
}  // namespace platform

namespace app {

void AddGamePasses(platform::Renderer& renderer);

// Draws the scene into a framebuffer of its own at `size` pixels and reads it back. Needs a current
// GL context; the window's buffers are left alone.
platform::PixelImage DrawPicture(platform::Renderer& renderer, platform::Scene& scene, glm::ivec2 size);

// DrawPicture, written to `path` as a PNG; returns an error text, empty on success.
std::string WriteScreenshot(platform::Renderer& renderer, platform::Scene& scene, glm::ivec2 size,
                            const std::string& path);

}  // namespace app
