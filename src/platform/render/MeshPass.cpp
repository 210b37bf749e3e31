#include "platform/render/MeshPass.h"

#include <epoxy/gl.h>

#include <algorithm>
#include <array>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/quaternion.hpp>

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/render/MeshShaderSource.h"
#include "platform/render/PixelRect.h"
#include "platform/scene3d/Material.h"
#include "platform/scene3d/MeshRenderer.h"
#include "platform/scene3d/Viewport3D.h"

namespace platform {

namespace {

PixelImage NeutralGrey() {
    PixelImage grey(1, 1);
    grey.rgba = {128, 128, 128, 255};
    return grey;
}

glm::vec3 Rgb(const Color& color) { return {color.r, color.g, color.b}; }

MeshFrame FrameOf(const Viewport3D& viewport, float aspect, float alpha) {
    MeshFrame frame;
    frame.view = viewport.View();
    frame.projection = viewport.Projection(aspect);
    frame.cameraPosition = viewport.cameraPosition;
    if (glm::dot(viewport.lightDirection, viewport.lightDirection) > 0)
        frame.lightDirection = glm::normalize(viewport.lightDirection);
    frame.lightColor = Rgb(viewport.lightColor);
    frame.ambient = Rgb(viewport.ambientColor);
    frame.alpha = alpha;
    return frame;
}

// A camera that cannot form a picture (planes out of order, no field of view, looking at itself)
// draws nothing rather than whatever a degenerate matrix makes of the meshes.
bool CanProject(const Viewport3D& viewport) {
    // The field of view is the vertical angle in degrees, and must lie strictly between 0 and 180.
    return viewport.nearPlane > 0 && viewport.farPlane > viewport.nearPlane && viewport.fieldOfView > 0 &&
           viewport.fieldOfView < 180 && viewport.cameraPosition != viewport.cameraTarget;
}

void SetRect(void (*apply)(GLint, GLint, GLsizei, GLsizei), const Rect& rect) {
    apply(static_cast<GLint>(rect.x), static_cast<GLint>(rect.y), static_cast<GLsizei>(rect.width),
          static_cast<GLsizei>(rect.height));
}

}  // namespace

struct MeshPass::WarmUpTools {
    GlMesh triangle{Triangle()};
    GlTexture mipmapped{GreyPicture(), TextureFilter::Mipmapped};

    static MeshData Triangle() {
        MeshData triangle;
        triangle.vertices = {{{-1, -1, 0}, {0, 0, 1}, {0, 0}, {0, 0}},
                             {{3, -1, 0}, {0, 0, 1}, {1, 0}, {1, 0}},
                             {{-1, 3, 0}, {0, 0, 1}, {0, 1}, {0, 1}}};
        triangle.indices = {0, 1, 2};
        triangle.boundsMin = {-1, -1, 0};
        triangle.boundsMax = {3, 3, 0};
        return triangle;
    }
    static PixelImage GreyPicture() {
        PixelImage picture(4, 4);
        std::fill(picture.rgba.begin(), picture.rgba.end(), uint8_t{128});
        return picture;
    }
};

MeshPass::MeshPass(SpriteTextureCache& spriteTextures, MeshRegistry& meshRegistry)
    : textures(spriteTextures), meshes(meshRegistry), neutral(NeutralGrey(), TextureFilter::Nearest) {
    // Only stores the source; the shader compiles when it is first bound. The neutral texture
    // above, by contrast, is uploaded during construction.
    AddShader(std::string(LitShader), std::string(MeshShaderSource::LitFragmentBody()));
}

MeshPass::~MeshPass() = default;

void MeshPass::AddShader(std::string name, std::string fragmentBody) {
    AddShader(std::move(name), std::string(MeshShaderSource::StandardVertexBody()), std::move(fragmentBody));
}

void MeshPass::AddShader(std::string name, std::string vertexBody, std::string fragmentBody) {
    warnedShaders.erase(name);
    auto shader = std::make_unique<MeshShader>(name, MeshShaderSource::Vertex(vertexBody),
                                               MeshShaderSource::Fragment(fragmentBody));
    toWarm.push_back(name);
    shaders[std::move(name)] = std::move(shader);
}

void MeshPass::EndFrame() { meshes.EndFrame(); }

void MeshPass::SetLoading(AssetLoading loading) { meshes.SetLoading(loading); }

bool MeshPass::FinishPending() { return meshes.FinishPending(); }

bool MeshPass::Handles(const Component& component) const {
    return dynamic_cast<const Viewport3D*>(&component) != nullptr;
}

void MeshPass::Draw(Component& component, const RenderContext& context) {
    const auto* viewport = dynamic_cast<const Viewport3D*>(&component);
    if (!viewport || !CanProject(*viewport)) return;
    const GameObject& object = viewport->Object();
    const Rect pixels = PixelRect::Snap(context.fit.ToPixels(object.WorldRect()));
    const Rect visible = PixelRect::Intersect(pixels, context.clipPixels);
    if (PixelRect::IsEmpty(pixels) || PixelRect::IsEmpty(visible)) return;
    items.clear();
    for (size_t index = 0; index < object.ChildCount(); ++index)
        if (const GameObject* child = object.Child(index)) Collect(*child, glm::mat4(1));
    if (items.empty()) return;
    // Solid meshes first, each group keeping tree order.
    std::stable_partition(items.begin(), items.end(), [](const Item& item) { return !item.material->transparent; });

    SetRect(glViewport, pixels);
    glEnable(GL_SCISSOR_TEST);
    SetRect(glScissor, visible);
    glDepthMask(GL_TRUE);
    glClear(GL_DEPTH_BUFFER_BIT);
    SetDrawState();
    DrawItems(FrameOf(*viewport, pixels.width / pixels.height, context.alpha));
    // The renderer's frame-start clear of the depth buffer needs depth writes back on.
    glDepthMask(GL_TRUE);
    glBindVertexArray(0);
}

void MeshPass::SetDrawState() {
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LESS);
    glEnable(GL_CULL_FACE);
    glCullFace(GL_BACK);
    glFrontFace(GL_CCW);
    glEnable(GL_BLEND);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
}

bool MeshPass::WarmUpStep() {
    // Each shader's slices: its program built, then its draw states {mipmapped picture, neutral
    // grey} x {writes depth, transparent}, each a compile of its own in a software driver.
    constexpr int StatesPerShader = 4;
    while (!toWarm.empty()) {
        const auto found = shaders.find(toWarm.front());
        if (found == shaders.end() || warmedStates == StatesPerShader || !found->second->Bind()) {
            toWarm.pop_front();
            warmedStates = -1;
            continue;
        }
        if (warmedStates < 0) {
            warmedStates = 0;
            return true;
        }
        if (!warmUpTools) warmUpTools = std::make_unique<WarmUpTools>();
        MeshShader& shader = *found->second;
        shader.SetFrame(MeshFrame{});
        shader.SetModel(glm::mat4(1));
        const GlTexture& texture = warmedStates / 2 == 0 ? warmUpTools->mipmapped : neutral;
        shader.SetMaterial(Material{std::string(LitShader)}, textures, texture);
        glViewport(0, 0, 1, 1);
        glEnable(GL_SCISSOR_TEST);
        glScissor(0, 0, 1, 1);
        SetDrawState();
        glDepthMask(warmedStates % 2 == 0 ? GL_TRUE : GL_FALSE);
        warmUpTools->triangle.Draw();
        glDepthMask(GL_TRUE);
        glBindVertexArray(0);
        glActiveTexture(GL_TEXTURE0);
        ++warmedStates;
        return true;
    }
    warmUpTools.reset();
    return false;
}

// An inactive object hides its whole subtree. A nested viewport stops the walk only while it is
// enabled; when disabled, its object and children are drawn here like any others.
void MeshPass::Collect(const GameObject& object, const glm::mat4& parentModel) {
    if (!object.IsActiveSelf()) return;
    // A viewport inside this one draws its own subtree through its own camera.
    if (const auto* nested = object.GetComponent<Viewport3D>(); nested && nested->IsEnabled()) return;
    // The parent's matrix goes on the left, so a child at x = 2 under a parent at x = 1, both
    // unrotated and unscaled, ends up at x = 3.
    const glm::mat4 model = parentModel * LocalMatrix(object);
    AddItem(object, model);
    for (size_t index = 0; index < object.ChildCount(); ++index)
        if (const GameObject* child = object.Child(index)) Collect(*child, model);
}

void MeshPass::AddItem(const GameObject& object, const glm::mat4& model) {
    for (const auto& component : object.Components()) {
        const auto* renderer = dynamic_cast<const MeshRenderer*>(component.get());
        if (!renderer || !renderer->IsEnabled() || !renderer->material || !renderer->mesh.IsSet()) continue;
        // Both look-ups run before either result is tested, so a mesh is requested from the cache
        // even when its shader is unknown.
        MeshShader* shader = FindShader(renderer->material->Shader());
        const GlMesh* mesh = FindMesh(renderer->mesh.name);
        if (shader && mesh) items.push_back({mesh, shader, renderer->material.get(), model});
    }
}

MeshShader* MeshPass::FindShader(const std::string& name) {
    if (auto found = shaders.find(name); found != shaders.end()) return found->second.get();
    if (warnedShaders.insert(name).second)
        Log::Warning("No 3D shader named '" + name + "'; meshes drawn with it are skipped");
    return nullptr;
}

// May return an older copy while a newer one is pending, or null without a warning while the first
// is on its way. The pointer holds for the draw: the cache's map does not move its elements as it
// grows, and unused ones are dropped only in EndFrame.
const GlMesh* MeshPass::FindMesh(const std::string& name) {
    const auto found = meshes.Look(name);
    if (found.gpu || found.pending) return found.gpu;
    if (warnedMeshes.insert(name).second) Log::Warning("No mesh named '" + name + "'; it is not drawn");
    return nullptr;
}

void MeshPass::DrawItems(const MeshFrame& frame) {
    // Starts empty on each call, so the first usable shader is bound and given this viewport's
    // frame values even if the previous viewport used it too.
    const MeshShader* bound = nullptr;
    for (const Item& item : items) {
        // Needs no switching back inside the loop, since the items after the first transparent one
        // are transparent too; Draw turns depth writes on again.
        if (item.material->transparent) glDepthMask(GL_FALSE);
        if (item.shader != bound) {
            // A failed Bind leaves the previous program in use, so `bound` stays right for the
            // next item.
            if (!item.shader->Bind()) continue;
            item.shader->SetFrame(frame);
            bound = item.shader;
        }
        item.shader->SetModel(item.model);
        item.shader->SetMaterial(*item.material, textures, neutral);
        item.mesh->Draw();
    }
}

}  // namespace platform
