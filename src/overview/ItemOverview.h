#pragma once
// The full-screen inspection of one item: its name line with StatTrack prefix and rarity, its
// collection line, badge and background, the rarity glow, the pattern and StatTrack badges and the
// flat icons of fitted stickers. Registers itself as ItemOverview::instance when created.
#include <array>
#include <string>

#include "catalogue/CatalogueTypes.h"
#include "catalogue/ItemData.h"
#include "catalogue/ItemInfo.h"
#include "platform/core/Component.h"

namespace platform {
class GameObject;
class Image;
class Text;
}  // namespace platform

class ItemOverview : public platform::ComponentOf<ItemOverview> {
public:
    static ItemOverview* instance;

    platform::GameObject* mainObj = nullptr;
    platform::Image* collectionBG = nullptr;
    platform::Text* itemName = nullptr;
    platform::Text* collectionName = nullptr;
    platform::Image* collectionIcon = nullptr;
    platform::Image* light_ = nullptr;
    // FIXME: the flat picture stands where the turning 3D model will be drawn; it goes with the model.
    platform::Image* preview = nullptr;
    mainDBTypes::ObjectInfo::Collection itemDBinfo;
    platform::GameObject* patternO = nullptr;  // child 1 carries the pattern number's Text
    platform::GameObject* stattrackO = nullptr;
    platform::GameObject* selectStickerButton = nullptr;
    platform::GameObject* setCharm = nullptr;
    platform::GameObject* stickersMain = nullptr;
    std::array<platform::Image*, 4> stickerIcon{};
    // True while an owned item from the inventory is shown: only then are its stickers drawn.
    bool fromInventrory = false;

    // The name line: optional StatTrack prefix, the upper-cased name, the rarity in a smaller size.
    static std::string ComposeItemName(const std::string& name, mainDBTypes::RarityGradation rarity, bool stattrack);
    // "PATTERN: 007"
    static std::string ComposePatternLabel(int pattern);
    // "_2Years Collection"
    static std::string ComposeCollectionLabel(mainDBTypes::Collection_ collection);

    // Shows the item `info` describes; a pattern of 0 on an item with pattern art draws one for this
    // showing only.
    void OpenOverview(const ItemInfo::Info& info, int pattern);
    void SetParam(const ItemInfo::Info& info, int pattern);
    void CloseOverview();
    void SetInventoryFlag(bool flag) { fromInventrory = flag; }
    // Diagnostic: logs the texture properties the item's skin is drawn with, one line each.
    void GPN() const;

    void OnCreate() override;
    void OnDestroy() override;

private:
    void SetStickerIcons(const ItemInfo::Info& info);
};
