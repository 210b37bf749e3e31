#pragma once
// The full-screen inspection of one item: its 3D model wearing the item's skin with the pattern
// overlay placed by the pattern number, the StatTrack counter, fitted stickers and charm, the name
// line with StatTrack prefix and rarity, the collection line and background, and the rarity glow.
// Registers itself as ItemOverview::instance when created.
#include <array>
#include <memory>
#include <string>

#include <glm/vec2.hpp>

#include "catalogue/CatalogueTypes.h"
#include "catalogue/ItemData.h"
#include "catalogue/ItemInfo.h"
#include "platform/core/Component.h"
#include "platform/core/SingleInstance.h"
#include "platform/core/Sprite.h"

namespace platform {
class GameObject;
class Image;
class Material;
class MeshCollider;
class MeshRenderer;
class Text;
}  // namespace platform

class ItemOverview : public platform::ComponentOf<ItemOverview>, public platform::SingleInstance<ItemOverview> {
public:
    platform::GameObject* mainObj = nullptr;
    platform::Image* collectionBG = nullptr;
    // One child per item type, named like the type, each a model (see SetModel).
    platform::GameObject* models = nullptr;
    std::shared_ptr<platform::Material> material;          // the models' skin
    std::shared_ptr<platform::Material> stickerMaterial;   // the "Sticker" model's face
    std::array<std::shared_ptr<platform::Material>, 4> stickersMaterial;  // slot art in "Base_Map"
    std::array<platform::GameObject*, 4> stickers{};
    platform::Text* itemName = nullptr;
    platform::Text* collectionName = nullptr;
    platform::Image* collectionIcon = nullptr;
    platform::Image* light_ = nullptr;
    mainDBTypes::ObjectInfo::Collection itemDBinfo;
    platform::Sprite transparentSprite;
    platform::GameObject* patternO = nullptr;  // child 1 carries the pattern number's Text
    platform::GameObject* stattrackO = nullptr;
    platform::GameObject* selectStickerButton = nullptr;
    platform::GameObject* setCharm = nullptr;
    platform::GameObject* stickersMain = nullptr;
    std::array<platform::Image*, 4> stickerIcon{};
    platform::GameObject* charmMain = nullptr;
    platform::MeshRenderer* charm = nullptr;
    platform::MeshCollider* charmCollider = nullptr;
    std::shared_ptr<platform::Material> charmMaterial;
    // True while an owned item from the inventory is shown: only then are its stickers and charm
    // drawn and the slots placed on the model.
    bool fromInventrory = false;

    // Texture properties of the skin shader besides the main texture.
    static constexpr const char* MaskProperty = "_Mask";
    static constexpr const char* OverlayProperty = "_Overlay";
    static constexpr const char* AngleProperty = "_Angel";
    static constexpr const char* StickerArtProperty = "Base_Map";

    // The name line: optional StatTrack prefix, the upper-cased name, the rarity in a smaller size.
    static std::string ComposeItemName(const std::string& name, mainDBTypes::RarityGradation rarity, bool stattrack);
    // "PATTERN: 007"
    static std::string ComposePatternLabel(int pattern);
    // "_2Years Collection"
    static std::string ComposeCollectionLabel(mainDBTypes::Collection_ collection);
    // The overlay's shift in whole textures: about (0.11, 0.09) per pattern step, computed in single
    // precision so every showing of a pattern lands on the same place.
    static glm::vec2 ComputePatternOffset(int pattern);

    // Shows the item `info` describes; a pattern of 0 on an item with pattern art draws one for this
    // showing only.
    void OpenOverview(const ItemInfo::Info& info, int pattern);
    // Shows the owned item of an inventory cell; an unknown cell shows nothing. The fitting arguments
    // belong to sticker and charm fitting.
    void OpenOverview(const platform::GameObject* obj, bool isStickerSelected, const std::string& id,
                      bool isCharmSelected);
    void OpenOverview(const ItemData& entry, bool isStickerSelected, const std::string& id, bool isCharmSelected);
    void SetParam(const ItemInfo::Info& info, int pattern);
    // Selects and dresses the model of `type`; `hasCharm` is not used.
    void SetModel(mainDBTypes::Type type, const platform::Sprite& texture, bool hasCharm,
                  const platform::Sprite& patternTexture, int pattern, bool stattrack, bool newUV);
    void CloseOverview();
    void SetInventoryFlag(bool flag) { fromInventrory = flag; }
    // Diagnostic: logs the name of every texture property of the skin material, one line each.
    void GPN() const;

    void OnCreate() override;

private:
    void SetStickers(const ItemInfo::Info& info);
    void SetCharm(const ItemInfo::Info& info);
    void DressModel(platform::GameObject& model, mainDBTypes::Type type, const platform::Sprite& texture,
                    bool stattrack, bool newUV);
    void PlaceSlots(const platform::GameObject& model);

    ItemData itemData;
};
