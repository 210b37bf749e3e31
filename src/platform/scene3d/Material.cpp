#include "platform/scene3d/Material.h"

#include <algorithm>
#include <utility>

namespace platform {

namespace {

// Null means the property is absent. The pointer aims into the vector, so adding a slot to the
// same list may leave it dangling.
template <class SlotT>
const SlotT* FindIn(const std::vector<SlotT>& slots, std::string_view property) {
    auto found = std::find_if(slots.begin(), slots.end(), [&](const SlotT& slot) { return slot.property == property; });
    return found == slots.end() ? nullptr : &*found;
}

// Reuses the const search; casting const away is allowed because `slots` came in non-const.
// Callers assign through the reference at once, before another addition can move the slots.
template <class SlotT>
SlotT& SlotIn(std::vector<SlotT>& slots, std::string_view property) {
    if (const SlotT* found = FindIn(std::as_const(slots), property)) return const_cast<SlotT&>(*found);
    SlotT& added = slots.emplace_back();
    // Only the name is filled in: SetTextureOffset on an unknown property leaves a slot with a
    // default sprite and scale (1, 1).
    added.property = std::string(property);
    return added;
}

nlohmann::ordered_json Pair(glm::vec2 value) { return nlohmann::ordered_json::array({value.x, value.y}); }

}  // namespace

Material::Material(std::string shaderName, std::string materialName)
    : shader(std::move(shaderName)), name(std::move(materialName)) {}

Material::TextureSlot& Material::Slot(std::string_view property) { return SlotIn(textures, property); }

const Material::TextureSlot* Material::FindSlot(std::string_view property) const { return FindIn(textures, property); }

void Material::SetTexture(std::string_view property, Sprite sprite) { Slot(property).sprite = std::move(sprite); }

Sprite Material::GetTexture(std::string_view property) const {
    const TextureSlot* slot = FindSlot(property);
    return slot ? slot->sprite : Sprite{};
}

void Material::SetTextureOffset(std::string_view property, glm::vec2 offset) { Slot(property).offset = offset; }

glm::vec2 Material::GetTextureOffset(std::string_view property) const {
    const TextureSlot* slot = FindSlot(property);
    return slot ? slot->offset : glm::vec2(0, 0);
}

void Material::SetTextureScale(std::string_view property, glm::vec2 scale) { Slot(property).scale = scale; }

glm::vec2 Material::GetTextureScale(std::string_view property) const {
    const TextureSlot* slot = FindSlot(property);
    // The same value as TextureSlot's default, so a missing slot and one made by another setter
    // read alike.
    return slot ? slot->scale : glm::vec2(1, 1);
}

void Material::SetFloat(std::string_view property, float value) { SlotIn(floats, property).value = value; }

float Material::GetFloat(std::string_view property) const {
    const FloatSlot* slot = FindIn(floats, property);
    return slot ? slot->value : 0.0f;
}

void Material::SetColor(std::string_view property, Color value) { SlotIn(colors, property).value = value; }

Color Material::GetColor(std::string_view property) const {
    const ColorSlot* slot = FindIn(colors, property);
    return slot ? slot->value : Color::White();
}

nlohmann::ordered_json Material::Describe() const {
    nlohmann::ordered_json out;
    out["shader"] = shader;
    out["name"] = name;
    if (transparent) out["transparent"] = true;
    nlohmann::ordered_json textureList = nlohmann::ordered_json::object();
    for (const TextureSlot& slot : textures)
        textureList[slot.property] = {
            {"sprite", slot.sprite.name}, {"offset", Pair(slot.offset)}, {"scale", Pair(slot.scale)}};
    out["textures"] = std::move(textureList);
    nlohmann::ordered_json floatList = nlohmann::ordered_json::object();
    for (const FloatSlot& slot : floats) floatList[slot.property] = slot.value;
    out["floats"] = std::move(floatList);
    nlohmann::ordered_json colorList = nlohmann::ordered_json::object();
    for (const ColorSlot& slot : colors)
        colorList[slot.property] = {slot.value.r, slot.value.g, slot.value.b, slot.value.a};
    out["colors"] = std::move(colorList);
    return out;
}

}  // namespace platform
