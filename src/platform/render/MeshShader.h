#pragma once
// One named shader of the 3D pass: its full sources, the program built from them at first use, and
// the table of its uniforms: built-ins set per viewport and per mesh, material properties set per
// draw from the material or their neutral values. A program that fails to build logs one error
// and stays unusable.
#include <memory>
#include <string>
#include <vector>

#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>

#include "platform/render/GlProgram.h"

namespace platform {

class GlTexture;
class Material;
class SpriteTextureCache;

// What every mesh of one viewport shares.
struct MeshFrame {
    glm::mat4 view{1};
    glm::mat4 projection{1};
    glm::vec3 cameraPosition{0};
    glm::vec3 lightDirection{0, 0, 1};  // normalised, towards the light
    glm::vec3 lightColor{1};
    glm::vec3 ambient{0};
    float alpha = 1;
};

class MeshShader {
public:
    MeshShader(std::string name, std::string vertexSource, std::string fragmentSource);
    MeshShader(const MeshShader&) = delete;
    MeshShader& operator=(const MeshShader&) = delete;
    ~MeshShader();

    // Makes the program current, building it the first time; false when it does not build.
    bool Bind();
    void SetFrame(const MeshFrame& frame) const;
    void SetModel(const glm::mat4& model) const;
    // Every property uniform the program declares gets the material's value or the neutral one;
    // every sampler gets the material's sprite, or `neutral` when it has none or it does not resolve.
    void SetMaterial(const Material& material, SpriteTextureCache& textures, const GlTexture& neutral) const;

private:
    enum class Kind { Texture, TextureTransform, Float, Color };
    struct Property {
        Kind kind;
        std::string name;  // the material property: for a texture transform, its texture's name
        int location;
        int unit = 0;
    };
    struct Builtins {
        int model = -1, view = -1, projection = -1, normalMatrix = -1, cameraPosition = -1, lightDirection = -1,
            lightColor = -1, ambient = -1, alpha = -1;
    };

    void Build();
    void ReadUniforms();

    std::string name;
    std::string vertexSource;
    std::string fragmentSource;
    std::unique_ptr<GlProgram> program;
    bool failed = false;
    Builtins builtins;
    std::vector<Property> properties;
};

}  // namespace platform
