#pragma once
// What a mesh is drawn with: the name of a shader the 3D pass knows, and the shader's named
// properties: textures (sprites, each with a texture offset and scale), floats and colours.
// Materials are shared: every renderer holding the same one draws with its current values.
#include <string>
#include <string_view>
#include <vector>

#include <glm/vec2.hpp>
#include <nlohmann/json.hpp>

#include "platform/core/Sprite.h"
#include "platform/widgets/Color.h"

namespace platform {

class Material {
public:
    // The property that holds a shader's main texture.
    static constexpr std::string_view MainTexture = "_MainTex";

    struct TextureSlot {
        std::string property;
        Sprite sprite;
        glm::vec2 offset{0, 0};
        glm::vec2 scale{1, 1};
    };
    struct FloatSlot {
        std::string property;
        float value = 0;
    };
    struct ColorSlot {
        std::string property;
        Color value;
    };

    explicit Material(std::string shader, std::string name = {});

    const std::string& Shader() const { return shader; }
    const std::string& Name() const { return name; }

    // Setting a property the material does not have yet adds it; reading one it does not have gives
    // the neutral value (no sprite, offset 0, scale 1, 0, white).
    void SetTexture(std::string_view property, Sprite sprite);
    Sprite GetTexture(std::string_view property) const;
    void SetTextureOffset(std::string_view property, glm::vec2 offset);
    glm::vec2 GetTextureOffset(std::string_view property) const;
    void SetTextureScale(std::string_view property, glm::vec2 scale);
    glm::vec2 GetTextureScale(std::string_view property) const;
    void SetFloat(std::string_view property, float value);
    float GetFloat(std::string_view property) const;
    void SetColor(std::string_view property, Color value);
    Color GetColor(std::string_view property) const;

    // Drawn after the solid meshes, blended over them, without hiding what lies behind.
    bool transparent = false;

    // In the order the properties were first set.
    const std::vector<TextureSlot>& Textures() const { return textures; }
    const std::vector<FloatSlot>& Floats() const { return floats; }
    const std::vector<ColorSlot>& Colors() const { return colors; }

    // The dump's picture: shader, name, every texture with its offset and scale, floats, colours.
    nlohmann::ordered_json Describe() const;

private:
    TextureSlot& Slot(std::string_view property);
    const TextureSlot* FindSlot(std::string_view property) const;

    std::string shader;
    std::string name;
    std::vector<TextureSlot> textures;
    std::vector<FloatSlot> floats;
    std::vector<ColorSlot> colors;
};

}  // namespace platform
