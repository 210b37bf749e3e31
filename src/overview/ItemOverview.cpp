#include "overview/ItemOverview.h"

#include "art/SurfaceMaterial.h"
#include "catalogue/CollectionName.h"
#include "localization/Localize.h"
#include "localization/StatTrackWord.h"

#include <cstdio>

#include "catalogue/UpperCase.h"
#include "catalogue/mainDB.h"
#include "inventory/InventoryEngine.h"
#include "overview/ModelPieces.h"
#include "overview/StickersPosition.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/scene3d/Material.h"
#include "platform/scene3d/MeshCollider.h"
#include "platform/scene3d/MeshRenderer.h"
#include "platform/services/Services.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Text.h"

namespace {}  // namespace

// Null means either an empty slot or a reference the catalogue does not know. Callers treat both
// as no item, but only the second is logged.
const mainDB::ObjectInfo::Collection* ItemOverview::Referenced(const std::string& reference, std::string_view slot) {
    if (reference.empty()) return nullptr;
    const auto* record = mainDB::instance->ItemAtReference(reference);
    if (!record) platform::Log::Warning(std::string(slot) + " names no catalogue item: " + reference);
    return record;
}

void ItemOverview::OnCreate() { ClaimInstance(); }

std::string ItemOverview::ComposeItemName(const std::string& name, mainDBTypes::RarityGradation rarity,
                                          bool stattrack) {
    std::string line = stattrack ? StatTrackPrefix() : "";
    return line + UpperCase(name) + "  <size=50>" + UpperCase(Localize(std::string(EnumName(rarity)))) + "</size>";
}

// Pads to three digits, so 7 reads as 007. Sixteen characters hold any 32-bit number with its sign
// and terminator.
std::string ItemOverview::ComposePatternLabel(int pattern) {
    char digits[16];
    std::snprintf(digits, sizeof digits, "%03d", pattern);
    return Localize("PATTERN: ") + digits;
}

std::string ItemOverview::ComposeCollectionLabel(mainDBTypes::Collection_ collection) {
    return LocalizeFormat("{0} Collection", CollectionDisplayName(collection));
}

// Gives each pattern number its own shift of the overlay: pattern 250 has a = 25 and b = 2.5,
// hence (27.5, 22.5).
glm::vec2 ItemOverview::ComputePatternOffset(int pattern) {
    if (pattern == 0) return {0, 0};
    const auto p = static_cast<float>(pattern);
    const float a = p / 10.0f, b = p / 100.0f;
    return {a + b, a - b};
}

void ItemOverview::OpenOverview(const ItemInfo::Info& info, int pattern) {
    platform::SetActiveIfPresent(mainObj, true);
    platform::SetActiveIfPresent(selectStickerButton, false);
    platform::SetActiveIfPresent(setCharm, false);
    platform::SetActiveIfPresent(stickersMain, false);
    platform::SetActiveIfPresent(patternO, false);
    platform::SetActiveIfPresent(stattrackO, info.stattrack);
    SetParam(info, pattern);
    OnOpened.Raise();
}

void ItemOverview::OpenOverview(const platform::GameObject* obj, bool isStickerSelected, const std::string& id,
                                bool isCharmSelected) {
    // An object that belongs to no inventory entry opens nothing.
    const ItemData* entry = InventoryEngine::instance ? InventoryEngine::instance->GetItemData(obj) : nullptr;
    if (entry) OpenOverview(*entry, isStickerSelected, id, isCharmSelected);
}

void ItemOverview::OpenOverview(const ItemData& entry, bool isStickerSelected, const std::string& id,
                                bool isCharmSelected) {
    const std::optional<int> index =
        InventoryEngine::instance ? InventoryEngine::instance->IndexOfEntry(entry) : std::nullopt;
    itemIndex = index.value_or(-1);
    itemData = entry;
    OpenOverview(itemData.info, itemData.info.pattern);
    if (isStickerSelected) {
        platform::SetActiveIfPresent(selectStickerButton, true);
        platform::SetActiveIfPresent(stickersMain, true);
        stickerID = id;
        SetFirstSticker();
    }
    if (isCharmSelected) {
        platform::SetActiveIfPresent(setCharm, true);
        platform::Log::Info(id);
        charmID = id;
        SetCharm();
    }
}

void ItemOverview::SetParam(const ItemInfo::Info& info, int pattern) {
    const mainDB& catalogue = *mainDB::instance;
    const mainDB::ObjectInfo* found = catalogue.CollectionAt(info.collection);
    const mainDB::ObjectInfo& collection = found ? *found : CatalogueData::emptyCollection;
    itemDBinfo = catalogue.FindItem(info.collection, info.name);
    if (collectionBG) collectionBG->sprite = collection.collectionBG;
    if (collectionIcon) collectionIcon->sprite = collection.collectionIcon;
    if (light_) light_->color = catalogue.RarityColorOf(itemDBinfo.rarity);
    if (itemDBinfo.pattern.IsSet()) {
        platform::SetActiveIfPresent(patternO, true);
        if (pattern == 0) pattern = platform::Services::Current().random.Range(1, 1000);
        if (patternLabel) patternLabel->text = ComposePatternLabel(pattern);
    }
    DrawStickers(info);
    DrawCharm(info);
    SetModel(itemDBinfo.type, itemDBinfo.texture, false, itemDBinfo.pattern, pattern, info.stattrack, itemDBinfo.newUV);
    if (itemName) itemName->text = ComposeItemName(itemDBinfo.name, itemDBinfo.rarity, info.stattrack);
    if (collectionName) collectionName->text = ComposeCollectionLabel(itemDBinfo.collection);
}

void ItemOverview::DrawStickers(const ItemInfo::Info& info) {
    // Walks every slot even when the item carries no stickers: an empty reference is what clears
    // the art of the item shown before.
    for (size_t i = 0; i < stickerIcon.size(); ++i)
        ShowStickerInSlot(i, fromInventrory && i < info.stickers.size() ? info.stickers[i] : std::string());
}

void ItemOverview::ShowStickerInSlot(size_t slot, const std::string& reference) {
    const auto* record = Referenced(reference, "Sticker slot " + std::to_string(slot));
    if (stickersMaterial[slot])
        stickersMaterial[slot]->SetTexture(StickerArtProperty, record ? record->texture : transparentSprite);
    if (!stickerIcon[slot]) return;
    if (record) stickerIcon[slot]->sprite = record->texture;
    // An empty slot keeps its old sprite and is hidden by zero alpha instead.
    stickerIcon[slot]->color = {1, 1, 1, record ? 1.0f : 0.0f};
}

void ItemOverview::DrawCharm(const ItemInfo::Info& info) {
    // A record without a charm slot reads as one empty slot.
    if (!fromInventrory || info.charm.empty()) return;
    const auto* record = Referenced(info.charm[0], "Charm slot");
    if (!record) return;
    if (charmMaterial) charmMaterial->SetTexture(platform::Material::MainTexture, record->texture);
    if (charm) charm->mesh = record->mesh;
    if (charmCollider) charmCollider->mesh = record->mesh;
    platform::SetActiveIfPresent(charmMain, true);
}

// Hides every model, dresses the right one while it is hidden and shows it last. If no child is
// named after the type, the material is still dressed but no model appears.
void ItemOverview::SetModel(mainDBTypes::Type type, const platform::Sprite& texture, bool,
                            const platform::Sprite& patternTexture, int pattern, bool stattrack, bool newUV) {
    if (models)
        for (size_t i = 0; i < models->ChildCount(); ++i) models->Child(i)->SetActive(false);
    DressMaterial(type, texture, patternTexture, pattern);
    platform::GameObject* model = models ? models->ChildNamed(EnumName(type)) : nullptr;
    if (!model) return;
    DressModel(*model, type, texture, stattrack, newUV);
    // Items from elsewhere draw no stickers or charm, so their slots need no placing.
    if (fromInventrory) PlaceSlots(*model);
    model->SetActive(true);
}

void ItemOverview::DressMaterial(mainDBTypes::Type type, const platform::Sprite& texture,
                                 const platform::Sprite& patternTexture, int pattern) {
    if (!material) return;
    const bool patterned = patternTexture.IsSet();
    material->SetTexture(platform::Material::MainTexture, texture);
    material->SetTexture(MaskProperty, patterned ? mainDB::instance->PatternMask(type) : transparentSprite);
    material->SetTexture(OverlayProperty, patterned ? patternTexture : transparentSprite);
    material->SetTextureOffset(OverlayProperty, ComputePatternOffset(pattern));
    material->SetFloat(AngleProperty, static_cast<float>(pattern % 360));
    material->SetTexture(SurfaceProperty, {art::SurfaceMaterialName(type)});
    const mainDBTypes::ArtDescriptor* art = mainDB::instance->FindArt(texture.name);
    const art::FinishLook look = art::LookOfFinish(art ? std::string_view(art->finish) : std::string_view());
    material->SetFloat(MetalProperty, look.metal);
    material->SetFloat(SmoothnessProperty, look.smoothness);
    material->SetFloat(HoloProperty, look.holo);
}

void ItemOverview::DressModel(platform::GameObject& model, mainDBTypes::Type type, const platform::Sprite& texture,
                              bool stattrack, bool newUV) {
    if (type == mainDBTypes::Type::Sticker) {
        if (stickerMaterial) stickerMaterial->SetTexture(platform::Material::MainTexture, texture);
        return;
    }
    if (type == mainDBTypes::Type::Charm) {
        platform::GameObject* body = model.ChildNamed(modelpieces::CharmBody);
        if (auto* renderer = body ? body->GetComponent<platform::MeshRenderer>() : nullptr)
            renderer->mesh = itemDBinfo.mesh;
        return;
    }
    platform::SetActiveIfPresent(model.ChildNamed(modelpieces::StatTrackCounter), stattrack);
    if (platform::GameObject* oldLayout = model.ChildNamed("old")) {
        oldLayout->SetActive(!newUV);
        platform::SetActiveIfPresent(model.ChildNamed("new"), newUV);
    }
}

void ItemOverview::PlaceSlots(const platform::GameObject& model) {
    const auto* layout = model.GetComponent<StickersPosition>();
    if (!layout) {
        platform::Log::Warning("Model " + model.Name() + " has no sticker layout; slots left where they were");
        return;
    }
    // One index serves the slot objects and the layout's positions and scales, so all three must
    // keep the same slot order.
    for (size_t i = 0; i < stickers.size(); ++i) {
        if (!stickers[i]) continue;
        stickers[i]->localPosition = layout->positions[i];
        stickers[i]->localScale = layout->scale[i];
    }
    if (charmMain) charmMain->localPosition = layout->charmPos;
}

void ItemOverview::CloseOverview() {
    fromInventrory = false;
    // A confirmation can only follow an opening on an owned entry.
    itemIndex = -1;
    platform::SetActiveIfPresent(charmMain, false);
    platform::SetActiveIfPresent(mainObj, false);
}

// Logs the name of each texture property on the material and changes nothing.
void ItemOverview::GPN() const {
    if (!material) return;
    for (const auto& slot : material->Textures()) platform::Log::Info(slot.property);
}
