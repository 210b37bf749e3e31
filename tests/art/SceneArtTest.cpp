/*
 * Follows the art component through a scene's life: its pictures and meshes can be found once the
 * scene is loaded and are gone after it is destroyed. The registries are declared outside the
 * inner block, so they outlive the scene and can still be asked afterwards.
 */
#include <gtest/gtest.h>

#include <memory>

#include "art/SceneArt.h"
#include "catalogue/CatalogueLoader.h"
#include "platform/core/Scene.h"
#include "platform/image/SpriteRegistry.h"
#include "platform/scene3d/MeshRegistry.h"

TEST(SceneArtTest, PicturesAreMadeWhileTheSceneLivesAndNotAfter) {
    CatalogueData catalogue;
    std::vector<std::string> errors;
    ASSERT_TRUE(CatalogueLoader::LoadFile(BRASKLIN_CONTENT_DIR "/catalogue.json", catalogue, errors));
    platform::SpriteRegistry registry;
    {
        auto scene = std::make_unique<platform::Scene>();
        scene->CreateObject("Managers").AddComponent<art::SceneArt>(catalogue, registry);
        EXPECT_EQ(registry.Find("currency/Gold"), nullptr);  // nothing before the scene is loaded
        scene->Load();
        EXPECT_NE(registry.Find("currency/Gold"), nullptr);
        // A copied object does not take the scene's providers out when it goes.
        scene->Root().Child(0)->Clone().reset();
        EXPECT_NE(registry.Find("currency/Coin"), nullptr);
    }
    // The scene was destroyed at the closing brace above. Gold had been found before and this
    // avatar had not been asked for, and both must be missing now.
    EXPECT_EQ(registry.Find("currency/Gold"), nullptr);
    EXPECT_EQ(registry.Find("avatar/00"), nullptr);
}

TEST(SceneArtTest, MeshesAndBuiltInPicturesComeAndGoWithTheScene) {
    // The catalogue stays empty here: the names looked up below must work without any item in it.
    CatalogueData catalogue;
    platform::SpriteRegistry sprites;
    platform::MeshRegistry meshes;
    {
        auto scene = std::make_unique<platform::Scene>();
        scene->CreateObject("Managers").AddComponent<art::SceneArt>(catalogue, sprites, meshes);
        EXPECT_EQ(meshes.Find("mesh/decal"), nullptr);
        scene->Load();
        EXPECT_NE(meshes.Find("mesh/decal"), nullptr);
        EXPECT_NE(meshes.Find("mesh/weapon/Gloves/new"), nullptr);
        EXPECT_NE(sprites.Find("art/transparent"), nullptr);
    }
    EXPECT_EQ(meshes.Find("mesh/decal"), nullptr);
    EXPECT_EQ(sprites.Find("art/stattrack"), nullptr);
}
