#pragma once
// The full-screen inspection of one item: its 3D model wearing the item's skin with the pattern
// overlay placed by the pattern number, the StatTrack counter, fitted stickers and charm, the name
// line with StatTrack prefix and rarity, the collection line and background, and the rarity glow.
// Opened on an owned weapon in fitting mode, it previews a sticker in a chosen slot or a charm and,
// on confirmation, writes it into the weapon's saved entry and removes the sticker or charm from
// the inventory. Registers itself as ItemOverview::instance when created.
#include <array>
#include <memory>
#include <string>
#include <string_view>

#include <glm/vec2.hpp>

#include "catalogue/CatalogueTypes.h"
#include "catalogue/ItemData.h"
#include "catalogue/ItemInfo.h"
#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/SingleInstance.h"
#include "platform/core/Sprite.h"
#include "platform/widgets/Color.h"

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
    std::shared_ptr<platform::Material> material;                         // the models' skin
    std::shared_ptr<platform::Material> stickerMaterial;                  // the "Sticker" model's face
    std::array<std::shared_ptr<platform::Material>, 4> stickersMaterial;  // slot art in "Base_Map"
    std::array<platform::GameObject*, 4> stickers{};
    platform::Text* itemName = nullptr;
    platform::Text* collectionName = nullptr;
    platform::Image* collectionIcon = nullptr;
    platform::Image* light_ = nullptr;
    mainDBTypes::ObjectInfo::Collection itemDBinfo;
    platform::Sprite transparentSprite;
    platform::GameObject* patternO = nullptr;
    platform::Text* patternLabel = nullptr;  // the pattern number, on patternO
    platform::GameObject* stattrackO = nullptr;
    platform::GameObject* selectStickerButton = nullptr;
    platform::GameObject* setCharm = nullptr;
    platform::GameObject* stickersMain = nullptr;
    std::array<platform::Image*, 4> stickerIcon{};
    platform::GameObject* charmMain = nullptr;
    platform::MeshRenderer* charm = nullptr;
    platform::MeshCollider* charmCollider = nullptr;
    std::shared_ptr<platform::Material> charmMaterial;
    // The slot controls of stickersMain (child i chooses slot i) show which slot is previewed.
    platform::Color slotColour = platform::Color::White();
    platform::Color chosenSlotColour = platform::Color::White();
    // True while an owned item from the inventory is shown: only then are its stickers and charm
    // drawn and the slots placed on the model.
    bool fromInventrory = false;
    // Raised by every opening, before the caller adds anything of its own to the screen.
    platform::Event<> OnOpened;

    // Texture properties of the skin shader besides the main texture.
    static constexpr const char* MaskProperty = "_Mask";
    static constexpr const char* OverlayProperty = "_Overlay";
    static constexpr const char* AngleProperty = "_Angel";
    static constexpr const char* StickerArtProperty = "Base_Map";
    // What each part is made of, and how the skin's finish takes the light on the painted ones.
    static constexpr const char* SurfaceProperty = "_Surface";
    static constexpr const char* MetalProperty = "_Metal";
    static constexpr const char* SmoothnessProperty = "_Smoothness";
    static constexpr const char* HoloProperty = "_Holo";

    // The name line: optional StatTrack prefix, the upper-cased name, the rarity in a smaller size.
    static std::string ComposeItemName(const std::string& name, mainDBTypes::RarityGradation rarity, bool stattrack);
    // "PATTERN: 007"
    static std::string ComposePatternLabel(int pattern);
    // "_2Years Collection"
    static std::string ComposeCollectionLabel(mainDBTypes::Collection_ collection);
    // The overlay's shift in whole textures: about (0.11, 0.09) per pattern step, computed in single
    // precision so every showing of a pattern lands on the same place.
    static glm::vec2 ComputePatternOffset(int pattern);
    // The catalogue record a sticker or charm slot names; nullptr for an empty slot, with one log
    // line naming `slot` when the reference names nothing the catalogue has. The shooting range
    // reads its chosen skin's slots through it too.
    static const mainDBTypes::ObjectInfo::Collection* Referenced(const std::string& reference, std::string_view slot);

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
    // Puts a skin with its pattern, the type's part materials and the skin's finish on the skin
    // material, which the shooting range shares.
    void DressMaterial(mainDBTypes::Type type, const platform::Sprite& texture, const platform::Sprite& patternTexture,
                       int pattern);
    void CloseOverview();
    void SetInventoryFlag(bool flag) { fromInventrory = flag; }
    // Diagnostic: logs the name of every texture property of the skin material, one line each.
    void GPN() const;

    // Sticker fitting: preview in slot 0, move the preview (restoring the slot it leaves), confirm.
    void SetFirstSticker();
    void SetSticker(int index);
    void SaveStickerPosition();
    // Charm fitting: hang the charm on the model, confirm.
    void SetCharm();
    void SaveCharm();
    int PreviewedSlot() const { return prevStickerIndex; }

    void OnCreate() override;

private:
    void DrawStickers(const ItemInfo::Info& info);
    void DrawCharm(const ItemInfo::Info& info);
    void ShowStickerInSlot(size_t slot, const std::string& reference);
    void ShowChosenSlot();
    // The saved entry of the weapon shown, when it still is the one the overview opened on.
    ItemData* StoredWeapon();
    // True when the inventory entry at `index` is a sticker or charm (`kind`) other than the weapon
    // shown: only such an entry may be used up by a confirmation.
    bool IsFittedItemAt(int index, mainDBTypes::ItemType kind) const;
    // Removes the fitted sticker or charm from the inventory, keeping itemIndex on the weapon.
    void RemoveFittedItem();
    void DressModel(platform::GameObject& model, mainDBTypes::Type type, const platform::Sprite& texture,
                    bool stattrack, bool newUV);
    void PlaceSlots(const platform::GameObject& model);

    ItemData itemData;
    // Its inventory index when it is an owned entry; -1 otherwise.
    int itemIndex = -1;
    int prevStickerIndex = 0;
    std::string stickerID;
    std::string charmID;
};
