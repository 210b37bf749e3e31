#include "overview/ItemOverview.h"

#include <cstdio>

#include "catalogue/ItemReference.h"
#include "catalogue/mainDB.h"
#include "overview/UpperCase.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/services/Services.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Text.h"

ItemOverview* ItemOverview::instance = nullptr;

namespace {

// The texture slots of the skin shader: the item's art, the pattern mask and the pattern overlay.
constexpr std::array<const char*, 3> SkinTextureProperties{"_MainTex", "_Mask", "_Overlay"};

void SetActive(platform::GameObject* object, bool active) {
    if (object) object->SetActive(active);
}

}  // namespace

void ItemOverview::OnCreate() { instance = this; }

void ItemOverview::OnDestroy() {
    if (instance == this) instance = nullptr;
}

std::string ItemOverview::ComposeItemName(const std::string& name, mainDBTypes::RarityGradation rarity,
                                          bool stattrack) {
    std::string line = stattrack ? "<color=#eead3e>STATTRACK* </color>" : "";
    return line + UpperCase(name) + "  <size=50>" + UpperCase(std::string(EnumName(rarity))) + "</size>";
}

std::string ItemOverview::ComposePatternLabel(int pattern) {
    char digits[16];
    std::snprintf(digits, sizeof digits, "%03d", pattern);
    return std::string("PATTERN: ") + digits;
}

std::string ItemOverview::ComposeCollectionLabel(mainDBTypes::Collection_ collection) {
    return std::string(EnumName(collection)) + " Collection";
}

void ItemOverview::OpenOverview(const ItemInfo::Info& info, int pattern) {
    SetActive(mainObj, true);
    SetActive(selectStickerButton, false);
    SetActive(setCharm, false);
    SetActive(stickersMain, false);
    SetActive(patternO, false);
    SetActive(stattrackO, info.stattrack);
    SetParam(info, pattern);
}

void ItemOverview::SetParam(const ItemInfo::Info& info, int pattern) {
    const mainDB& catalogue = *mainDB::instance;
    const mainDB::ObjectInfo* found = catalogue.CollectionAt(info.collection);
    const mainDB::ObjectInfo& collection = found ? *found : CatalogueData::emptyCollection;
    itemDBinfo = catalogue.FindItem(info.collection, info.name);
    if (collectionBG) collectionBG->sprite = collection.collectionBG;
    if (collectionIcon) collectionIcon->sprite = collection.collectionIcon;
    if (light_) light_->color = catalogue.RarityColorOf(itemDBinfo.rarity);
    if (preview) preview->sprite = itemDBinfo.icon;
    if (itemDBinfo.pattern.IsSet()) {
        SetActive(patternO, true);
        if (pattern == 0) pattern = platform::Services::Current().random.Range(1, 1000);
        platform::GameObject* label = patternO ? patternO->Child(1) : nullptr;
        if (auto* text = label ? label->GetComponent<platform::Text>() : nullptr) text->text = ComposePatternLabel(pattern);
    }
    SetStickerIcons(info);
    if (itemName) itemName->text = ComposeItemName(itemDBinfo.name, itemDBinfo.rarity, info.stattrack);
    if (collectionName) collectionName->text = ComposeCollectionLabel(itemDBinfo.collection);
}

void ItemOverview::SetStickerIcons(const ItemInfo::Info& info) {
    for (size_t i = 0; i < stickerIcon.size(); ++i) {
        platform::Image* icon = stickerIcon[i];
        if (!icon) continue;
        icon->color = {1, 1, 1, 0};
        if (!fromInventrory || i >= info.stickers.size() || info.stickers[i].empty()) continue;
        const std::optional<ItemReference> reference = ParseItemReference(info.stickers[i]);
        const auto* record = reference ? mainDB::instance->ItemAt(reference->collection, reference->position) : nullptr;
        if (!record) {
            platform::Log::Warning("Sticker slot " + std::to_string(i) + " names no catalogue item: " + info.stickers[i]);
            continue;
        }
        icon->sprite = record->texture;
        icon->color = {1, 1, 1, 1};
    }
}

void ItemOverview::CloseOverview() {
    fromInventrory = false;
    SetActive(mainObj, false);
}

void ItemOverview::GPN() const {
    for (const char* property : SkinTextureProperties) platform::Log::Info(property);
}
