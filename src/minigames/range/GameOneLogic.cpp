#include "minigames/range/GameOneLogic.h"

#include <string>

#include "catalogue/BalanceFormat.h"
#include "catalogue/PlayerData.h"
#include "catalogue/mainDB.h"
#include "inventory/InventoryEngine.h"
#include "localization/LocalizationManager.h"
#include "minigames/RoundRewards.h"
#include "minigames/range/CameraPosition.h"
#include "minigames/range/RangeRules.h"
#include "minigames/range/ShotAnimation.h"
#include "overview/ItemOverview.h"
#include "overview/ModelPieces.h"
#include "overview/StickersPosition.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/scene3d/Material.h"
#include "platform/scene3d/MeshCollider.h"
#include "platform/scene3d/MeshRenderer.h"
#include "platform/scene3d/Viewport3D.h"
#include "platform/services/Services.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Text.h"

namespace {

void SetActive(platform::GameObject* object, bool active) {
    if (object) object->SetActive(active);
}

}  // namespace

void GameOneLogic::OnFirstFrame() {
    currencySubscription = PlayerData::instance->OnCurrencyValueChanged.Subscribe(
        [this](double value, mainDBTypes::Currency currency) { UpdateValues(value, currency); });
}

// Accepts any slot number. A slot without an object reads as hidden, so the spawner may draw it;
// ShowTarget then does nothing for that turn.
bool GameOneLogic::IsVisible(size_t slot) const {
    return slot < enemies.size() && enemies[slot].enemy && enemies[slot].enemy->IsActiveSelf();
}

void GameOneLogic::StartGame(int map) {
    if (map < 0 || static_cast<size_t>(map) >= maps.size()) {
        platform::Log::Warning("The shooting range has no map " + std::to_string(map));
        return;
    }
    // Clears targets left standing by a match that is started over without ExitGame.
    for (Enemies& target : enemies) SetActive(target.enemy, false);
    // Shown before the weapon is dressed: the models work out their sticker, charm and counter
    // places when they are first shown, and the dressing copies those places.
    Object().SetActive(true);
    SetWeapon();
    SetMap(map);
    StartGame();
    // Fills the balance and kill labels now, since the currency event reports only later changes.
    UpdateValues(0, mainDBTypes::Currency::Gold);
}

void GameOneLogic::StartGame() {
    Object().SetActive(true);
    // One spawner at a time, even when a match is started over without leaving.
    StopRoutine(spawnEnemies);
    spawnEnemies = StartRoutine(spawnE());
}

// SetWeapon and SetCharm show their objects but do not hide the others, so everything they may
// have shown is put away here. Otherwise a later match with a different weapon could show both at
// once.
void GameOneLogic::ExitGame() {
    StopRoutine(spawnEnemies);
    spawnEnemies = {};
    SetActive(standartWeapon, false);
    SetActive(mainObj, false);
    SetActive(charmMain, false);
    // Hiding the range ends every escape countdown with it.
    Object().SetActive(false);
}

void GameOneLogic::SetMap(int index) {
    const Map& map = maps[static_cast<size_t>(index)];
    if (BG) BG->sprite = map.bg;
    for (size_t slot = 0; slot < enemies.size(); ++slot)
        if (enemies[slot].enemy && slot < map.enemiesPos.size())
            enemies[slot].enemy->rect.anchoredPosition = map.enemiesPos[slot];
    SetActive(obg, map.overrideBg);
}

platform::Routine GameOneLogic::spawnE() {
    for (;;) {
        std::vector<bool> visible(enemies.size());
        for (size_t slot = 0; slot < enemies.size(); ++slot) visible[slot] = IsVisible(slot);
        if (const auto slot = range::DrawHiddenSlot(platform::Services::Current().random, visible)) ShowTarget(*slot);
        co_await platform::WaitSeconds{range::SpawnSeconds};
    }
}

void GameOneLogic::ShowTarget(size_t slot) {
    Enemies& target = enemies[slot];
    if (!target.enemy) return;
    if (auto* image = target.enemy->GetComponent<platform::Image>(); image && !enemiesSprites.empty()) {
        const int count = static_cast<int>(enemiesSprites.size());
        image->sprite = enemiesSprites[static_cast<size_t>(platform::Services::Current().random.Range(0, count))];
    }
    target.enemyHP = range::HitsToDown;
    ShowHealth(target);
    // Starting a match over hides targets without ending their countdowns. One still running for
    // this slot would hide the new target too early.
    StopRoutine(target.toEscape);
    target.toEscape = StartRoutine(ToEscape(slot));
    target.enemy->SetActive(true);
}

platform::Routine GameOneLogic::ToEscape(size_t e) {
    co_await platform::WaitSeconds{range::EscapeSeconds};
    SetActive(enemies[e].enemy, false);
}

void GameOneLogic::ShowHealth(const Enemies& target) const {
    // The cast comes before the division: 3 hits left of 4 gives 0.75, where integer division
    // would give 0.
    if (target.health) target.health->SetFillAmount(static_cast<float>(target.enemyHP) / range::HitsToDown);
}

void GameOneLogic::Shot(int enemyID) {
    // Only a target that is up can be hit; a tap that arrives as it hides hits nothing.
    if (enemyID < 0 || !IsVisible(static_cast<size_t>(enemyID))) return;
    Enemies& target = enemies[static_cast<size_t>(enemyID)];
    --target.enemyHP;
    ShowHealth(target);
    if (player) player->Play();
    if (selShot) selShot->Play();
    if (target.enemyHP != 0) return;
    target.enemy->SetActive(false);
    StopRoutine(target.toEscape);
    target.toEscape = {};
    minigames::PayWonRound(range::KillReward, PlayerData::instance->saveData.enemiesDefeat, onPaid);
}

void GameOneLogic::SetWeapon() {
    const int selected = PlayerData::instance->saveData.selectedWeapon;
    InventoryEngine* inventory = InventoryEngine::instance;
    // An index that no longer names a weapon counts as no choice.
    const ItemData* entry = selected != -1 && inventory ? inventory->GetItemData(selected) : nullptr;
    const bool skin = entry && entry->type == mainDBTypes::ItemType::Weapon;
    SetActive(standardWeaponHint, !skin);
    if (skin) {
        SetActive(mainObj, true);
        selShot = shot[1];
        SetParam(entry->info);
    } else {
        SetActive(standartWeapon, true);
        selShot = shot[0];
        platform::GameObject* holder = standartWeapon ? standartWeapon->ChildNamed("Holder") : nullptr;
        if (platform::GameObject* model = holder ? holder->ChildNamed(EnumName(mainDBTypes::Type::AKR)) : nullptr)
            PlaceFlash(*model);
    }
}

// Two things are called pattern here: itemDBinfo.pattern is the catalogue's overlay picture,
// info.pattern the number that belongs to this owned copy. The catalogue record must be looked up
// first, as SetModel draws its type and textures from it.
void GameOneLogic::SetParam(const ItemInfo::Info& info) {
    itemDBinfo = mainDB::instance->FindItem(info.collection, info.name);
    SetStickers(info);
    SetCharm(info);
    SetModel(itemDBinfo.type, itemDBinfo.texture, false, itemDBinfo.pattern, info.pattern, info.stattrack,
             itemDBinfo.newUV);
}

// Unlike the overview, the range always wears what the skin carries: it only ever shows owned items.
void GameOneLogic::SetStickers(const ItemInfo::Info& info) {
    ItemOverview* overview = ItemOverview::instance;
    if (!overview) return;
    for (size_t i = 0; i < overview->stickersMaterial.size(); ++i) {
        const auto& material = overview->stickersMaterial[i];
        if (!material) continue;
        // Blanks the slot before looking for a sticker, because the shared material may still
        // carry the art of the item shown last.
        material->SetTexture(ItemOverview::StickerArtProperty, overview->transparentSprite);
        if (i >= info.stickers.size()) continue;
        if (const auto* record = ItemOverview::Referenced(info.stickers[i], "Sticker slot " + std::to_string(i)))
            material->SetTexture(ItemOverview::StickerArtProperty, record->texture);
    }
}

void GameOneLogic::SetCharm(const ItemInfo::Info& info) {
    // A record without a charm slot reads as one empty slot.
    if (info.charm.empty()) return;
    const auto* record = ItemOverview::Referenced(info.charm[0], "Charm slot");
    // An empty or unknown reference leaves charmMain as it is, hidden since the last ExitGame.
    if (!record) return;
    if (ItemOverview* overview = ItemOverview::instance; overview && overview->charmMaterial)
        overview->charmMaterial->SetTexture(platform::Material::MainTexture, record->texture);
    if (charm) charm->mesh = record->mesh;
    if (charmCollider) charmCollider->mesh = record->mesh;
    SetActive(charmMain, true);
}

void GameOneLogic::SetModel(mainDBTypes::Type type, const platform::Sprite& texture, bool,
                            const platform::Sprite& patternTexture, int pattern, bool stattrack, bool newUV) {
    if (models)
        for (size_t i = 0; i < models->ChildCount(); ++i) models->Child(i)->SetActive(false);
    if (ItemOverview::instance) ItemOverview::instance->DressMaterial(type, texture, patternTexture, pattern);
    platform::GameObject* model = models ? models->ChildNamed(EnumName(type)) : nullptr;
    if (!model) return;
    SetActive(model->ChildNamed(modelpieces::StatTrackCounter), stattrack);
    if (platform::GameObject* oldLayout = model->ChildNamed("old")) {
        oldLayout->SetActive(!newUV);
        SetActive(model->ChildNamed("new"), newUV);
    }
    PlaceSlots(*model);
    if (const auto* framing = model->GetComponent<CameraPosition>(); framing && _camera) {
        _camera->cameraPosition = framing->cameraPos;
        _camera->fieldOfView = static_cast<float>(framing->FoV);
    }
    model->SetActive(true);
    PlaceFlash(*model);
}

// Where the model's muzzle shows at rest: the flash's pivot goes there, on the flash's parent.
void GameOneLogic::PlaceFlash(const platform::GameObject& model) const {
    const auto* layout = model.GetComponent<StickersPosition>();
    const auto* view = model.GetComponentInParent<platform::Viewport3D>();
    platform::GameObject* flash = selShot ? selShot->flash : nullptr;
    if (!layout || !view || !flash || !flash->Parent() || !model.Parent()) return;
    // The layout's places are in the space of the models' parent, beside the model's own scale.
    const std::optional<glm::vec2> muzzle = view->CanvasPointOf(*model.Parent(), layout->muzzlePos);
    if (!muzzle) return;
    const platform::Rect parent = flash->Parent()->WorldRect();
    flash->rect.anchoredPosition =
        *muzzle - glm::vec2(parent.x, parent.y) - glm::vec2(parent.width, parent.height) * flash->rect.anchorMin;
}

// Copies the model's own places onto the shared sticker and charm objects. The layout's arrays are
// read with the same index as `stickers`, so slot order must agree and each needs an entry for
// every slot.
void GameOneLogic::PlaceSlots(const platform::GameObject& model) {
    const auto* layout = model.GetComponent<StickersPosition>();
    if (!layout) return;
    for (size_t i = 0; i < stickers.size(); ++i) {
        if (!stickers[i]) continue;
        stickers[i]->localPosition = layout->positions[i];
        stickers[i]->localScale = layout->scale[i];
    }
    if (charmMain) charmMain->localPosition = layout->charmPos;
}

void GameOneLogic::UpdateValues(double, mainDBTypes::Currency) {
    const SaveData& save = PlayerData::instance->saveData;
    if (gold) gold->text = FormatGold(save.gold);
    if (coin) coin->text = FormatCoin(save.coin);
    if (enemiesDefeat && LocalizationManager::instance)
        enemiesDefeat->text =
            LocalizationManager::instance->GetLocalizedValue("EnemyDefeat") + std::to_string(save.enemiesDefeat);
}
