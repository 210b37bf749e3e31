#include "platform/render/MeshShader.h"

#include <epoxy/gl.h>

#include <algorithm>
#include <array>
#include <exception>
#include <glm/gtc/type_ptr.hpp>
#include <glm/mat3x3.hpp>
#include <string_view>

#include "platform/core/Log.h"
#include "platform/render/GlTexture.h"
#include "platform/render/SpriteTextureCache.h"
#include "platform/scene3d/Material.h"

namespace platform {

namespace {

constexpr std::string_view BuiltinPrefix = "u_";
constexpr std::string_view TransformSuffix = "_ST";

std::string UniformName(GLuint program, GLuint index, GLenum& type) {
    std::array<char, 256> text{};
    GLsizei length = 0;
    GLint size = 0;
    glGetActiveUniform(program, index, static_cast<GLsizei>(text.size()), &length, &size, &type, text.data());
    std::string uniform(text.data(), static_cast<size_t>(std::max(length, 0)));
    // An array reports its first element; the material property is the bare name.
    if (uniform.ends_with("[0]")) uniform.resize(uniform.size() - 3);
    return uniform;
}

}  // namespace

MeshShader::MeshShader(std::string shaderName, std::string vertex, std::string fragment)
    : name(std::move(shaderName)), vertexSource(std::move(vertex)), fragmentSource(std::move(fragment)) {}

MeshShader::~MeshShader() = default;

// The `failed` flag makes a broken shader cost one compile and one logged error; later calls
// return false at once.
bool MeshShader::Bind() {
    if (!program && !failed) Build();
    if (!program) return false;
    glUseProgram(program->Id());
    return true;
}

void MeshShader::Build() {
    try {
        program = std::make_unique<GlProgram>(vertexSource.c_str(), fragmentSource.c_str());
    } catch (const std::exception& error) {
        failed = true;
        Log::Error("Shader '" + name + "' is not usable; its meshes are skipped: " + error.what());
        return;
    }
    ReadUniforms();
}

void MeshShader::ReadUniforms() {
    const GlProgram& built = *program;
    builtins = {built.Uniform("u_Model"),        built.Uniform("u_View"),           built.Uniform("u_Projection"),
                built.Uniform("u_NormalMatrix"), built.Uniform("u_CameraPosition"), built.Uniform("u_LightDirection"),
                built.Uniform("u_LightColor"),   built.Uniform("u_Ambient"),        built.Uniform("u_Alpha")};
    GLint count = 0;
    glGetProgramiv(built.Id(), GL_ACTIVE_UNIFORMS, &count);
    std::vector<std::pair<std::string, int>> vec4s;
    glUseProgram(built.Id());
    int nextUnit = 0;
    for (GLint index = 0; index < count; ++index) {
        GLenum type = 0;
        std::string uniform = UniformName(built.Id(), static_cast<GLuint>(index), type);
        if (uniform.starts_with(BuiltinPrefix)) continue;
        const int location = built.Uniform(uniform.c_str());
        if (type == GL_SAMPLER_2D) {
            glUniform1i(location, nextUnit);
            properties.push_back({Kind::Texture, std::move(uniform), location, nextUnit++});
        } else if (type == GL_FLOAT) {
            properties.push_back({Kind::Float, std::move(uniform), location});
        } else if (type == GL_FLOAT_VEC4) {
            vec4s.emplace_back(std::move(uniform), location);
        }
    }
    // A vec4 is a texture's transform only when that texture is a sampler here; any other is a colour.
    for (auto& [uniform, location] : vec4s) {
        const std::string_view stem = std::string_view(uniform).substr(0, uniform.size() - TransformSuffix.size());
        const bool isTransform = uniform.ends_with(TransformSuffix) &&
                                 std::any_of(properties.begin(), properties.end(), [&](const Property& property) {
                                     return property.kind == Kind::Texture && property.name == stem;
                                 });
        properties.push_back({isTransform ? Kind::TextureTransform : Kind::Color,
                              isTransform ? std::string(stem) : std::move(uniform), location});
    }
}

// The matrices go up untransposed (GL_FALSE), as glm stores them by column, the way GL reads them.
void MeshShader::SetFrame(const MeshFrame& frame) const {
    glUniformMatrix4fv(builtins.view, 1, GL_FALSE, glm::value_ptr(frame.view));
    glUniformMatrix4fv(builtins.projection, 1, GL_FALSE, glm::value_ptr(frame.projection));
    glUniform3fv(builtins.cameraPosition, 1, glm::value_ptr(frame.cameraPosition));
    glUniform3fv(builtins.lightDirection, 1, glm::value_ptr(frame.lightDirection));
    glUniform3fv(builtins.lightColor, 1, glm::value_ptr(frame.lightColor));
    glUniform3fv(builtins.ambient, 1, glm::value_ptr(frame.ambient));
    glUniform1f(builtins.alpha, frame.alpha);
}

void MeshShader::SetModel(const glm::mat4& model) const {
    // Normals need the inverse transpose to stay perpendicular under uneven scaling. With scale
    // (2, 1, 1) the matrix is diagonal (0.5, 1, 1), so the normal (1, 1, 0) of a slanted face
    // becomes (0.5, 1, 0). Translation falls away with the cut to 3x3.
    const glm::mat3 normalMatrix = glm::transpose(glm::inverse(glm::mat3(model)));
    glUniformMatrix4fv(builtins.model, 1, GL_FALSE, glm::value_ptr(model));
    glUniformMatrix3fv(builtins.normalMatrix, 1, GL_FALSE, glm::value_ptr(normalMatrix));
}

void MeshShader::SetMaterial(const Material& material, SpriteTextureCache& textures, const GlTexture& neutral) const {
    for (const Property& property : properties) {
        switch (property.kind) {
            case Kind::Texture: {
                // The unit first: a texture made now is uploaded through whatever unit is active,
                // which must not be another property's.
                glActiveTexture(GL_TEXTURE0 + static_cast<GLenum>(property.unit));
                const Sprite sprite = material.GetTexture(property.name);
                const GlTexture* texture = sprite.IsSet() ? textures.Find(sprite.name) : nullptr;
                // Binds after the look-up because Find may upload, which leaves the new texture
                // bound to this unit. The neutral texture also replaces whatever the previous item
                // left there.
                glBindTexture(GL_TEXTURE_2D, (texture ? *texture : neutral).Id());
                break;
            }
            case Kind::TextureTransform: {
                const glm::vec2 scale = material.GetTextureScale(property.name);
                const glm::vec2 offset = material.GetTextureOffset(property.name);
                glUniform4f(property.location, scale.x, scale.y, offset.x, offset.y);
                break;
            }
            case Kind::Float: glUniform1f(property.location, material.GetFloat(property.name)); break;
            case Kind::Color: {
                const Color color = material.GetColor(property.name);
                glUniform4f(property.location, color.r, color.g, color.b, color.a);
                break;
            }
        }
    }
}

}  // namespace platform
