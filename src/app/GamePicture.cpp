/*
 * Adds the mesh pass with its model shaders to a renderer, and turns a scene into an image by
 * drawing it into an off-screen target. WriteScreenshot hands that image to the PNG writer and
 * returns the writer's error text.
 */
#include "app/GamePicture.h"

#include <memory>

#include "overview/ModelShaders.h"
#include "platform/core/Log.h"
#include "platform/image/PngWriter.h"
#include "platform/render/MeshPass.h"
#include "platform/render/RenderTarget.h"
#include "platform/render/Renderer.h"

namespace app {

void AddGamePasses(platform::Renderer& renderer) {
    auto models = std::make_unique<platform::MeshPass>(renderer.Textures());
    for (const ModelShader& shader : ModelShaders()) models->AddShader(shader.name, shader.fragment);
    renderer.AddPass(std::move(models));
}

platform::PixelImage DrawPicture(platform::Renderer& renderer, platform::Scene& scene, glm::ivec2 size) {
    platform::RenderTarget target(size);
    target.Bind();
    renderer.Draw(scene, size);
    // Read before Unbind, while the target just drawn into is still the bound framebuffer.
    platform::PixelImage image = renderer.ReadPixels();
    platform::RenderTarget::Unbind();
    return image;
}

std::string WriteScreenshot(platform::Renderer& renderer, platform::Scene& scene, glm::ivec2 size,
                            const std::string& path) {
    std::string error = platform::PngWriter::Write(path, DrawPicture(renderer, scene, size));
    // Only success is logged; a failure is left to the caller.
    if (error.empty()) platform::Log::Info("Screenshot written to " + path);
    return error;
}

}  // namespace app
