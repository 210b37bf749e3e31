#pragma once
// Draws Viewport3D components: the meshes (MeshRenderer) of the viewport's subtree through its
// camera and light, into its rectangle on the interface. Owns the named shaders (the built-in "Lit"
// and any added), the GPU meshes and a neutral grey texture; warns once per unknown mesh or shader.
//
// Shader conventions (every source gets a prelude; the body's lines count from 1 in driver logs):
// - Attributes: location 0 `a_Position` vec3, 1 `a_Normal` vec3, 2 `a_UV` vec2 ((0, 0) is the
//   picture's bottom-left), 3 `a_UV2` vec2 (the mesh's second coordinate set).
// - Varyings, declared by the prelude in both stages: `v_Position` and `v_Normal` (viewport space;
//   normalise v_Normal in the fragment), `v_UV`, `v_UV2`. The standard vertex shader fills them; a custom
//   vertex shader must too, as Lighting() reads v_Position.
// - Built-in uniforms: `u_Model`, `u_View`, `u_Projection` (mat4), `u_NormalMatrix` (mat3),
//   `u_CameraPosition`, `u_LightDirection` (normalised, towards the light), `u_LightColor`,
//   `u_Ambient` (vec3), `u_Alpha` (float: the canvas groups' opacity above the viewport). Names
//   starting "u_" are the pass's; never name a material property so.
// - Material properties: texture P -> `uniform sampler2D P;` and, optionally, `uniform vec4 P_ST;`
//   (xy scale, zw offset; (1, 1, 0, 0) by default); float P -> `uniform float P;` (0 by default);
//   colour P -> `uniform vec4 P;` (white by default). Every sampler is bound: the material's sprite,
//   else a 1x1 opaque neutral grey (128, 128, 128).
// - Helpers: `vec4 SampleTexture(sampler2D t, vec2 uv)` samples with uv (0, 0) at the picture's
//   bottom-left; `vec3 Lighting(vec3 albedo, vec3 normal, float specular, float shininess)` is
//   ambient + Lambert + Blinn-Phong in light colour. Textures clamp at their edges: a shader that
//   wants a pattern to repeat samples at `fract(uv)` itself.
// - Output: `out vec4 fragColor;` (declared by the prelude), premultiplied (rgb * a), blended with
//   GL_ONE, GL_ONE_MINUS_SRC_ALPHA; multiply by u_Alpha to fade with the interface.
//
// Per viewport: viewport = its whole rectangle (no distortion when clipped), scissor = that
// rectangle within the clip, depth cleared there, depth test and back-face culling on. Solid
// materials draw first, then `transparent` ones in tree order without writing depth.
#include <deque>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include <glm/mat4x4.hpp>

#include "platform/render/GlMeshCache.h"
#include "platform/render/GlTexture.h"
#include "platform/render/IRenderPass.h"
#include "platform/render/MeshShader.h"
#include "platform/render/SpriteTextureCache.h"
#include "platform/scene3d/MeshRegistry.h"

namespace platform {

class GameObject;
class Material;
class Viewport3D;

class MeshPass : public IRenderPass {
public:
    static constexpr std::string_view LitShader = "Lit";

    // Needs a current GL context (the renderer's) for its whole life.
    explicit MeshPass(SpriteTextureCache& textures, MeshRegistry& meshes = MeshRegistry::Current());
    MeshPass(const MeshPass&) = delete;
    MeshPass& operator=(const MeshPass&) = delete;
    ~MeshPass() override;

    // The standard vertex shader with this fragment body. Adding a name again replaces its shader.
    void AddShader(std::string name, std::string fragmentBody);
    void AddShader(std::string name, std::string vertexBody, std::string fragmentBody);

    bool Handles(const Component& component) const override;
    void Draw(Component& component, const RenderContext& context) override;
    // Builds the next shader's program, or draws one triangle with it in the next state a screen
    // may first draw it in (solid and transparent; mipmapped pictures and the neutral grey), into
    // one pixel, so that opening the first 3D screen does not wait for the driver to compile
    // them. A shader added or replaced later is warmed up too.
    bool WarmUpStep() override;
    void EndFrame() override;
    // A mesh on its way is left out until it is up; its materials' pictures show the neutral grey.
    void SetLoading(AssetLoading loading) override;
    bool FinishPending() override;

private:
    struct Item {
        const GlMesh* mesh;
        MeshShader* shader;
        const Material* material;
        glm::mat4 model;
    };

    void Collect(const GameObject& object, const glm::mat4& parentModel);
    void AddItem(const GameObject& object, const glm::mat4& model);
    MeshShader* FindShader(const std::string& name);
    const GlMesh* FindMesh(const std::string& name);
    void DrawItems(const MeshFrame& frame);
    // The depth, cull and blend state every viewport draws with.
    static void SetDrawState();

    SpriteTextureCache& textures;
    GlMeshCache meshes;
    GlTexture neutral;
    std::unordered_map<std::string, std::unique_ptr<MeshShader>> shaders;
    std::unordered_set<std::string> warnedShaders;
    std::unordered_set<std::string> warnedMeshes;
    std::vector<Item> items;
    // Shaders still to warm up, the next first, and how many of its states are done (-1: not
    // even its program).
    std::deque<std::string> toWarm;
    int warmedStates = -1;
    // The triangle and picture warming draws with, while any shader is left to warm.
    struct WarmUpTools;
    std::unique_ptr<WarmUpTools> warmUpTools;
};

}  // namespace platform
