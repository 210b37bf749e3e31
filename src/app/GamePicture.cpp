#include "app/GamePicture.h"

#include <memory>

#include "overview/ModelShaders.h"
#include "platform/core/Log.h"
#include "platform/render/MeshPass.h"
#include "platform/render/PngWriter.h"
#include "platform/render/RenderTarget.h"
#include "platform/render/Renderer.h"

namespace app {

void AddGamePasses(platform::Renderer& renderer) {
    auto models = std::make_unique<platform::MeshPass>(renderer.Textures());
    for (const ModelShader& shader : ModelShaders()) models->AddShader(shader.name, shader.fragment);
    renderer.AddPass(std::move(models));
}

std::string WriteScreenshot(platform::Renderer& renderer, platform::Scene& scene, glm::ivec2 size,
                            const std::string& path) {
    platform::RenderTarget target(size);
    target.Bind();
    renderer.Draw(scene, size);
    const platform::PixelImage image = renderer.ReadPixels();
    platform::RenderTarget::Unbind();
    std::string error = platform::PngWriter::Write(path, image);
    if (error.empty()) platform::Log::Info("Screenshot written to " + path);
    return error;
}

}  // namespace app
