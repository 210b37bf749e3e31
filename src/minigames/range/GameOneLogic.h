#pragma once
// The shooting range: on the chosen map, targets pop up one after another at the map's slots with
// a random picture and hide again after three seconds unless shot down first; four hits down one,
// which pays the same 10 to 50 in Gold and Coin, grants 20 experience and counts a kill (every
// 15th shows the general interstitial). The player shoots with the standard weapon or with the
// skin chosen in the inventory, dressed as on the overview with the overview's shared materials.
#include <array>
#include <cstdint>
#include <functional>
#include <vector>

#include <glm/vec2.hpp>

#include "catalogue/CatalogueTypes.h"
#include "catalogue/ItemInfo.h"
#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/Routine.h"
#include "platform/core/Sprite.h"

namespace platform {
class AudioSource;
class GameObject;
class Image;
class MeshCollider;
class MeshRenderer;
class Text;
class Viewport3D;
}  // namespace platform

class ShotAnimation;

class GameOneLogic : public platform::ComponentOf<GameOneLogic> {
public:
    struct Enemies {
        // An image that calls Shot with the slot's index when tapped.
        platform::GameObject* enemy = nullptr;
        int32_t enemyHP = 0;
        platform::RoutineHandle toEscape;
        // The hits left, as a bar filled by enemyHP out of four; optional.
        platform::Image* health = nullptr;
    };
    struct Map {
        platform::Sprite bg;
        bool overrideBg = false;
        // One place per target slot, in slot order: the slot's anchored position on the range.
        std::vector<glm::vec2> enemiesPos;
    };

    // Raised when a won round pays its amount into both balances; the scene records it.
    std::function<void(int amount)> onPaid;
    std::vector<Enemies> enemies;
    std::vector<platform::Sprite> enemiesSprites;
    platform::Text* gold = nullptr;
    platform::Text* coin = nullptr;
    platform::Text* enemiesDefeat = nullptr;
    platform::AudioSource* player = nullptr;
    // [0] for the standard weapon, [1] for a chosen skin.
    std::array<ShotAnimation*, 2> shot{};
    ShotAnimation* selShot = nullptr;
    // The standard weapon's viewport; its "Holder" holds the model, named like its type and carrying
    // a StickersPosition whose muzzle the flash starts from.
    platform::GameObject* standartWeapon = nullptr;
    platform::GameObject* mainObj = nullptr;
    // One model per weapon type, named like the type, each with a StickersPosition and a
    // CameraPosition; child 0 the StatTrack counter, maybe children "old" and "new".
    platform::GameObject* models = nullptr;
    std::array<platform::GameObject*, 4> stickers{};
    platform::GameObject* charmMain = nullptr;
    platform::MeshRenderer* charm = nullptr;
    platform::MeshCollider* charmCollider = nullptr;
    // The range camera: the viewport that shows mainObj.
    platform::Viewport3D* _camera = nullptr;
    std::vector<Map> maps;
    platform::Image* BG = nullptr;
    platform::GameObject* obg = nullptr;
    // Shown while the standard weapon is in hand: how to take a skin to the range instead.
    platform::GameObject* standardWeaponHint = nullptr;
    mainDBTypes::ObjectInfo::Collection itemDBinfo;
    platform::RoutineHandle spawnEnemies;

    // A map index that names no map does nothing.
    void StartGame(int map);
    void StartGame();
    void ExitGame();
    void Shot(int enemyID);
    void SetWeapon();
    void SetParam(const ItemInfo::Info& info);
    void SetModel(mainDBTypes::Type type, const platform::Sprite& texture, bool hasCharm,
                  const platform::Sprite& patternTexture, int pattern, bool stattrack, bool newUV);
    void UpdateValues(double value, mainDBTypes::Currency currency);

    bool IsVisible(size_t slot) const;

    void OnFirstFrame() override;

private:
    void SetMap(int index);
    platform::Routine spawnE();
    platform::Routine ToEscape(size_t e);
    void ShowTarget(size_t slot);
    void ShowHealth(const Enemies& target) const;
    void SetStickers(const ItemInfo::Info& info);
    void SetCharm(const ItemInfo::Info& info);
    void PlaceSlots(const platform::GameObject& model);
    void PlaceFlash(const platform::GameObject& model) const;

    platform::Subscription currencySubscription;
};
