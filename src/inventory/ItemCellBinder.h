#pragma once
// What the inventory's two grids have in common: the parts of a cell that show one owned item (its
// icon, rarity tint, name, pattern and StatTrack badges, the four sticker icons, the charm icon and
// the shooting-range marker) and how they are filled from a catalogue record and the entry's slots;
// the player's own marks (locked, new) where the cell has them.
#include <array>
#include <string>
#include <vector>

#include "catalogue/CatalogueTypes.h"
#include "catalogue/ItemData.h"
#include "platform/core/Component.h"

namespace platform {
class GameObject;
class Image;
class Text;
}  // namespace platform

class ItemCellBinder : public platform::Component {
public:
    platform::Image* item = nullptr;
    platform::Image* rarity = nullptr;
    platform::Text* _name = nullptr;
    std::array<platform::Image*, 4> stickers{};
    platform::Image* charm = nullptr;
    platform::GameObject* pattern = nullptr;
    platform::GameObject* stattrack = nullptr;
    platform::GameObject* use = nullptr;
    platform::GameObject* lockMark = nullptr;
    platform::GameObject* newMark = nullptr;
    // A stack of identical cases: "×15" on the first copy's cell.
    platform::GameObject* stackMark = nullptr;
    platform::Text* stackCount = nullptr;

    // Fills the cell from the record and the entry's sticker and charm references: stickers show
    // their texture, the charm its icon. Slots naming nothing the catalogue has stay hidden.
    void CreateItem(const mainDBTypes::ObjectInfo::Collection& itemInfo, const std::vector<std::string>& stickerSlots,
                    const std::vector<std::string>& charmSlots, bool isStattrack);

    // Shows the lock and "new" marks the entry carries.
    void ShowMarks(const ItemMarks& marks);
    // Shows the count of a stack of `copies` (hidden below 2).
    void ShowStack(int copies);

    void OnCloned(const platform::CloneMap& map) override;

protected:
    // Hides the badges, the sticker and charm icons and the marker, before a new binding.
    void HideBadges();
};
