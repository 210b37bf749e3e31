#include <gtest/gtest.h>

#include "minigames/range/ShotAnimation.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"

namespace {

class ShotAnimationTest : public ::testing::Test {
protected:
    void SetUp() override {
        platform::GameObject& root = scene.CreateObject("Weapon");
        weapon = &root.AddChild("Model");
        // A rest position away from the origin tells a true return to rest from a reset to zero.
        weapon->localPosition = {0.2f, -0.1f, 0};
        flash = &root.AddChild("Flash");
        flash->SetActive(false);
        animation = &root.AddComponent<ShotAnimation>();
        animation->weapon = weapon;
        animation->flash = flash;
        scene.Load();
    }
    void Seconds(double seconds) {
        // Adding 0.5 rounds to the nearest count of 0.01 second frames, so 0.03 gives three.
        for (int i = 0; i < static_cast<int>(seconds * 100 + 0.5); ++i) scene.Frame(0.01);
    }

    platform::Scene scene;
    platform::GameObject* weapon = nullptr;
    platform::GameObject* flash = nullptr;
    ShotAnimation* animation = nullptr;
};

TEST(ShotAnimationCurve, RisesFastFallsOffAndEndsAtRest) {
    const std::pair<double, double> cases[] = {{-0.1, 0},       {0, 0},          {0.0125, 0.5}, {0.025, 1},
                                               {0.085, 0.3679}, {0.145, 0.1353}, {0.22, 0},     {1, 0}};
    for (auto [seconds, kick] : cases) EXPECT_NEAR(ShotAnimation::KickAt(seconds), kick, 1e-3) << seconds;
}

TEST_F(ShotAnimationTest, KicksFlashesAndSettlesExactlyWhereTheWeaponRested) {
    animation->Play();
    EXPECT_TRUE(flash->IsActiveSelf());
    Seconds(0.03);
    EXPECT_LT(weapon->localPosition.x, 0.2f - 0.03f) << "kicked back, towards the stock";
    EXPECT_GT(glm::angle(weapon->localRotation), glm::radians(5.0f)) << "muzzle up";
    Seconds(0.04);
    EXPECT_FALSE(flash->IsActiveSelf());
    // The weapon is still displaced here, so Play must not take the current pose as the rest pose,
    // or the exact comparisons below would fail.
    animation->Play();  // a second shot during the first
    Seconds(0.3);
    EXPECT_FALSE(animation->IsPlaying());
    EXPECT_EQ(weapon->localPosition, glm::vec3(0.2f, -0.1f, 0));
    EXPECT_EQ(weapon->localRotation, glm::quat(1, 0, 0, 0));
}

TEST_F(ShotAnimationTest, HidingMidShotPutsTheWeaponBackAtRest) {
    animation->Play();
    Seconds(0.03);
    // No frame runs after this, so switching the object off must itself restore the pose and hide
    // the flash.
    animation->Object().SetActive(false);
    EXPECT_EQ(weapon->localPosition, glm::vec3(0.2f, -0.1f, 0));
    EXPECT_FALSE(flash->IsActiveSelf());
}

}  // namespace
