#include "cases/CaseCell.h"

#include "platform/core/GameObject.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Text.h"

namespace {

constexpr platform::Color LeadInEmblemTint{1, 1, 1, 0.55f};

}  // namespace

void CaseCell::Show(const platform::Sprite& item, platform::Color frame, const std::string& itemName) const {
    if (picture) picture->sprite = item;
    if (rarity) rarity->color = frame;
    if (name) name->text = itemName;
}

void CaseCell::ShowEmblem(const platform::Sprite& emblem) const {
    if (picture) {
        picture->sprite = emblem;
        picture->color = LeadInEmblemTint;
    }
    if (rarity) rarity->Object().SetActive(false);
}
