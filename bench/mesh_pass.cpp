// The 3D pass on the desktop's software GL (Mesa llvmpipe on SDL's offscreen driver): one frame at
// 1440 x 720 of a lit, textured 5 000-triangle sphere turning in a viewport of half the canvas, as
// the item overview shows one weapon model. Goal: the whole frame in 16.7 ms.
#include <benchmark/benchmark.h>

#include <epoxy/gl.h>

#include <cmath>
#include <cstdlib>
#include <glm/gtc/constants.hpp>
#include <glm/gtc/quaternion.hpp>

#include "platform/core/Scene.h"
#include "platform/image/SpriteRegistry.h"
#include "platform/render/MeshPass.h"
#include "platform/render/Renderer.h"
#include "platform/render/Window.h"
#include "platform/scene3d/Material.h"
#include "platform/scene3d/MeshRenderer.h"
#include "platform/scene3d/Viewport3D.h"
#include "platform/widgets/Image.h"
#include "support/OffscreenMain.h"

namespace {

// Times the drawing of one mesh from vertex data to a finished GL frame. Sphere and Checker build
// the geometry and texture in memory, and Stage registers them under names that its scene's
// material and mesh renderer refer to. The benchmark first reads a frame back to prove the model
// is visible, then changes only the model's rotation between timed frames. The scene is never
// loaded or stepped, so the figure covers drawing alone.
constexpr int Rings = 50;
constexpr int Segments = 50;  // 2 x 50 x 50 = 5 000 triangles

platform::MeshData Sphere() {
    platform::MeshData mesh;
    // Both loops run to and including the last value, giving 51 x 51 = 2601 vertices. The seam
    // column is stored twice because the same position needs u = 0 on one side and u = 1 on the
    // other.
    for (int ring = 0; ring <= Rings; ++ring)
        for (int segment = 0; segment <= Segments; ++segment) {
            const float u = static_cast<float>(segment) / Segments, v = static_cast<float>(ring) / Rings;
            const float theta = v * glm::pi<float>(), phi = u * glm::two_pi<float>();
            const glm::vec3 normal{std::sin(theta) * std::cos(phi), std::cos(theta), std::sin(theta) * std::sin(phi)};
            mesh.vertices.push_back({normal * 0.5f, normal, {u, 1 - v}});
        }
    // Rows are Segments + 1 long, so ring 1 starts at index 51, not 50.
    auto at = [](int ring, int segment) { return static_cast<uint32_t>(ring * (Segments + 1) + segment); };
    for (int ring = 0; ring < Rings; ++ring)
        for (int segment = 0; segment < Segments; ++segment)
            for (const uint32_t index : {at(ring, segment), at(ring + 1, segment + 1), at(ring + 1, segment),
                                         at(ring, segment), at(ring, segment + 1), at(ring + 1, segment + 1)})
                mesh.indices.push_back(index);
    // Set by hand to match the 0.5 radius used for the positions, so the two must change together.
    mesh.boundsMin = glm::vec3(-0.5f);
    mesh.boundsMax = glm::vec3(0.5f);
    return mesh;
}

platform::PixelImage Checker() {
    platform::PixelImage image(256, 256);
    for (int y = 0; y < image.height; ++y)
        for (int x = 0; x < image.width; ++x) {
            uint8_t* pixel = image.rgba.data() + (static_cast<size_t>(y) * image.width + x) * 4;
            // Squares are 32 pixels wide: x = 40, y = 0 gives 1 + 0, which is odd and therefore
            // light.
            const bool dark = ((x / 32) + (y / 32)) % 2 == 0;
            pixel[0] = dark ? 60 : 220;
            pixel[1] = dark ? 90 : 180;
            pixel[2] = dark ? 140 : 90;
            pixel[3] = 255;
        }
    return image;
}

struct Stage {
    platform::Window window;
    platform::SpriteRegistry sprites;
    platform::MeshRegistry meshes;
    // Built from the sprite registry, so it has to be declared after it.
    platform::Renderer renderer{sprites};
    platform::Scene scene;
    platform::GameObject* model = nullptr;

    Stage() {
        sprites.Add("bench/checker", Checker());
        meshes.Add("bench/sphere", Sphere());
        renderer.AddPass(std::make_unique<platform::MeshPass>(renderer.Textures(), meshes));
        platform::GameObject& canvas = scene.CreateObject("Canvas");
        canvas.rect = platform::RectLayout::Stretch();
        // ShowsTheModel compares against these same three numbers.
        canvas.AddComponent<platform::Image>().color = platform::Color::FromBytes(20, 22, 30);
        platform::GameObject& view = canvas.AddChild("Viewport");
        view.rect = platform::RectLayout::Centered({0, 0}, {1080, 1080});
        view.AddComponent<platform::Viewport3D>();
        model = &view.AddChild("Model");
        auto& meshRenderer = model->AddComponent<platform::MeshRenderer>();
        meshRenderer.mesh = {"bench/sphere"};
        meshRenderer.material = std::make_shared<platform::Material>(std::string(platform::MeshPass::LitShader));
        meshRenderer.material->SetTexture(platform::Material::MainTexture, {"bench/checker"});
    }
    void Frame() {
        renderer.Draw(scene, window.DrawableSize());
        window.Swap();
        // Waits until GL has finished the work, so the time includes the rasterising and not just
        // the queuing of commands.
        glFinish();
    }
    // Guards against timing an empty frame: the sphere's middle differs from the canvas behind it.
    bool ShowsTheModel() {
        // Draws without Frame, because the back buffer's contents are undefined after a swap.
        renderer.Draw(scene, window.DrawableSize());
        const platform::PixelImage frame = renderer.ReadPixels();
        const uint8_t* middle = frame.Pixel(frame.width / 2, frame.height / 2);
        return frame.IsValid() && !(middle[0] == 20 && middle[1] == 22 && middle[2] == 30);
    }
};

void DrawTurningSphere(benchmark::State& state) {
    Stage stage;
    // SkipWithError does not return from the function; it makes the timed loop below run no
    // iterations.
    if (!stage.ShowsTheModel()) state.SkipWithError("the sphere was not drawn");
    stage.Frame();
    float angle = 0;
    for (auto _ : state) {
        angle += 0.02f;
        // Set from the running angle rather than multiplied onto the last rotation, so rounding
        // cannot denormalise the quaternion. At 0.02 radians a frame, a full turn takes about 314
        // frames.
        stage.model->localRotation = glm::angleAxis(angle, glm::vec3(0, 1, 0));
        stage.Frame();
    }
    state.counters["triangles"] = static_cast<double>(Rings * Segments * 2);
}

}  // namespace

BENCHMARK(DrawTurningSphere)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) { return bench::RunOnSoftwareRenderer(argc, argv); }
