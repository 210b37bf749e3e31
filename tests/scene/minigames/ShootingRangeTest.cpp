// The game's own shooting range: the weapon in hand leaves every target slot whole on both maps, and
// a shot's flash starts at the muzzle of the model shown, whichever it is.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include <glm/geometric.hpp>
#include <glm/gtc/matrix_transform.hpp>

#include "art/ModelLayout.h"
#include "catalogue/PlayerData.h"
#include "catalogue/mainDB.h"
#include "inventory/InventoryEngine.h"
#include "minigames/range/GameOneLogic.h"
#include "minigames/range/ShotAnimation.h"
#include "platform/core/GameObject.h"
#include "platform/scene3d/Viewport3D.h"
#include "support/RealGameScene.h"

namespace {

using Type = mainDBTypes::Type;

bool Overlap(const platform::Rect& a, const platform::Rect& b) {
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

// The slot's picture with its health bar under it.
std::vector<platform::Rect> SlotParts(const platform::GameObject& target) {
    return {target.WorldRect(), target.ChildNamed("HealthBack")->WorldRect(), target.ChildNamed("Health")->WorldRect()};
}

// Where the flash's pivot lies on the canvas.
glm::vec2 PivotOf(const platform::GameObject& flash) {
    const platform::Rect rect = flash.WorldRect();
    return glm::vec2(rect.x, rect.y) + glm::vec2(rect.width, rect.height) * flash.rect.pivot;
}

// The muzzle of `type` on a model scaled by `scale`, projected by glm's own routine through the camera
// the view holds.
glm::vec2 ExpectedMuzzle(const platform::Viewport3D& view, Type type, float scale) {
    const platform::Rect rect = view.Object().WorldRect();
    const glm::vec3 muzzle = art::ModelLayoutOf(type).muzzlePosition * scale;
    const glm::vec3 window = glm::project(
        muzzle, glm::lookAt(view.cameraPosition, view.cameraTarget, glm::vec3(0, 1, 0)),
        glm::perspective(glm::radians(view.fieldOfView), rect.width / rect.height, view.nearPlane, view.farPlane),
        glm::vec4(rect.x, rect.y, rect.width, rect.height));
    return glm::vec2(window);
}

class ShootingRangeTest : public ::testing::Test {
protected:
    platform::GameObject& At(const std::string& path) {
        platform::GameObject* object = game.scene.Find(path);
        if (!object) throw std::runtime_error("nothing at " + path);
        return *object;
    }
    GameOneLogic& Range() { return *At("Canvas/ShootingRange").GetComponent<GameOneLogic>(); }

    // An owned skin of `type`, chosen for the range.
    void Choose(Type type) {
        for (const auto& collection : mainDB::instance->mainDB_)
            for (const auto& item : collection.collection)
                if (item.type == type) {
                    const int index = static_cast<int>(PlayerData::instance->saveData.itemData.size());
                    InventoryEngine::instance->CreateItem(item, -1, std::nullopt, false, std::nullopt, 0, false);
                    PlayerData::instance->saveData.selectedWeapon = index;
                    return;
                }
        FAIL() << "no skin of " << EnumName(type);
    }

    testsupport::RealGameScene game;
};

TEST_F(ShootingRangeTest, NoWeaponCoversAnyPartOfATargetSlotOnEitherMap) {
    const std::vector<std::string> weapons{"StandardWeapon", "SkinWeapon"};
    for (int map = 0; map < 2; ++map) {
        Range().StartGame(map);
        game.Frames();
        for (int slot = 0; slot < 3; ++slot) {
            const platform::GameObject& target = At("Canvas/ShootingRange/Stage/Targets/Target" + std::to_string(slot));
            for (const std::string& weapon : weapons) {
                const platform::Rect view = At("Canvas/ShootingRange/Stage/" + weapon).WorldRect();
                for (const platform::Rect& part : SlotParts(target))
                    EXPECT_FALSE(Overlap(view, part)) << weapon << " over slot " << slot << " on map " << map;
            }
        }
        Range().ExitGame();
    }
}

TEST_F(ShootingRangeTest, TheFlashStartsAtTheMuzzleOfTheModelInHand) {
    struct Case {
        const char* what;
        Type type;  // the model shown
        bool skin;
    };
    std::vector<glm::vec2> places;
    for (const Case& c : {Case{"standard", Type::AKR, false}, Case{"rifle skin", Type::M4, true},
                          Case{"pistol skin", Type::Deagle, true}}) {
        SCOPED_TRACE(c.what);
        if (c.skin) Choose(c.type);
        Range().StartGame(0);
        game.Frames();
        const std::string weapon = c.skin ? "SkinWeapon" : "StandardWeapon";
        const auto& view = *At("Canvas/ShootingRange/Stage/" + weapon).GetComponent<platform::Viewport3D>();
        const float scale =
            c.skin ? At("Canvas/ShootingRange/Stage/SkinWeapon/Holder/models/" + std::string(EnumName(c.type)))
                         .localScale.x
                   : 1.0f;
        ASSERT_TRUE(view.Object().IsActiveSelf());
        const glm::vec2 expected = ExpectedMuzzle(view, c.type, scale);
        platform::GameObject& flash =
            At(std::string("Canvas/ShootingRange/Stage/") + (c.skin ? "SkinFlash" : "StandardFlash"));
        const glm::vec2 pivot = PivotOf(flash);
        EXPECT_NEAR(pivot.x, expected.x, 1.0f);
        EXPECT_NEAR(pivot.y, expected.y, 1.0f);
        EXPECT_TRUE(view.Object().WorldRect().Contains(pivot)) << "the muzzle shows in the weapon's view";
        // Shown by a shot at that very place.
        Range().selShot->Play();
        EXPECT_TRUE(flash.IsActiveSelf());
        places.push_back(pivot);
        Range().ExitGame();
    }
    EXPECT_GT(glm::distance(places[1], places[2]), 20.0f) << "a pistol's muzzle is not a rifle's";
}

}  // namespace
