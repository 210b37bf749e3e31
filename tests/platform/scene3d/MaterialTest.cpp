/*
 * Checks how a material stores its shader properties. Textures, floats and colours live in three
 * separate lists, each in the order in which names were first set. Setters create or update an
 * entry, getters fall back to a neutral value, and Describe turns the lists into ordered JSON.
 */
#include "platform/scene3d/Material.h"

#include <gtest/gtest.h>

using namespace platform;

TEST(MaterialTest, PropertiesNeverSetReadAsNeutral) {
    const Material material("Lit");
    EXPECT_FALSE(material.GetTexture("_MainTex").IsSet());
    EXPECT_EQ(material.GetTextureOffset("_MainTex"), glm::vec2(0, 0));
    EXPECT_EQ(material.GetTextureScale("_MainTex"), glm::vec2(1, 1));
    EXPECT_EQ(material.GetFloat("_Angel"), 0);
    EXPECT_EQ(material.GetColor("_Color"), Color::White());
    // Checked after the getters on purpose: looking up a name that was never set must not create
    // an entry for it.
    EXPECT_TRUE(material.Textures().empty());
    EXPECT_TRUE(material.Floats().empty());
    EXPECT_TRUE(material.Colors().empty());
}

TEST(MaterialTest, EachPartOfATextureSlotKeepsTheOthers) {
    Material material("Skin");
    material.SetTextureOffset("_Overlay", {0.11f, 0.09f});
    // A slot made by its offset has no sprite yet and the neutral scale.
    EXPECT_FALSE(material.GetTexture("_Overlay").IsSet());
    EXPECT_EQ(material.GetTextureScale("_Overlay"), glm::vec2(1, 1));
    material.SetTexture("_Overlay", {"pattern/7"});
    material.SetTextureScale("_Overlay", {2, 3});
    EXPECT_EQ(material.GetTexture("_Overlay"), Sprite{"pattern/7"});
    EXPECT_EQ(material.GetTextureOffset("_Overlay"), glm::vec2(0.11f, 0.09f));
    EXPECT_EQ(material.GetTextureScale("_Overlay"), glm::vec2(2, 3));
    // Three setters on one name share a single slot, so the list does not grow with each part that
    // is set.
    ASSERT_EQ(material.Textures().size(), 1u);
    // Properties of one kind do not leak into another.
    EXPECT_EQ(material.GetFloat("_Overlay"), 0);
}

TEST(MaterialTest, SettingAgainReplacesTheValueAndKeepsTheFirstOrder) {
    Material material("Skin");
    material.SetFloat("_Angel", 10);
    material.SetFloat("_Gloss", 0.5f);
    material.SetFloat("_Angel", 359);
    material.SetColor("_Tint", Color::Black());
    // Clear differs from the white that an unset colour reads as, so reading it back proves the
    // value was stored.
    material.SetColor("_Color", Color::Clear());
    material.SetTexture("_Mask", {"mask/AKR"});
    material.SetTexture(Material::MainTexture, {"skin/1"});
    // An empty sprite clears the picture but not the slot: _Mask still counts among the two
    // textures and stays first.
    material.SetTexture("_Mask", {});
    ASSERT_EQ(material.Floats().size(), 2u);
    EXPECT_EQ(material.Floats()[0].property, "_Angel");
    EXPECT_EQ(material.Floats()[0].value, 359);
    EXPECT_EQ(material.Floats()[1].property, "_Gloss");
    ASSERT_EQ(material.Colors().size(), 2u);
    EXPECT_EQ(material.Colors()[0].property, "_Tint");
    EXPECT_EQ(material.GetColor("_Color"), Color::Clear());
    ASSERT_EQ(material.Textures().size(), 2u);
    EXPECT_EQ(material.Textures()[0].property, "_Mask");
    EXPECT_FALSE(material.GetTexture("_Mask").IsSet());
    EXPECT_EQ(material.Textures()[1].property, "_MainTex");
}

TEST(MaterialTest, DescribeListsEveryPropertyInOrder) {
    Material material("Skin", "WeaponSkin");
    material.transparent = true;
    material.SetTexture("_Overlay", {"pattern/1"});
    material.SetTextureOffset("_Overlay", {0.5f, 0.25f});
    material.SetTexture(Material::MainTexture, {"skin/2"});
    material.SetFloat("_Angel", 90);
    material.SetColor("_Color", {1, 0.5f, 0.25f, 1});
    // The overlay is expected before the main texture because it was set first. The fractions are
    // exact in binary, so they print without rounding noise.
    const auto expected = nlohmann::ordered_json::parse(R"({
        "shader": "Skin", "name": "WeaponSkin", "transparent": true,
        "textures": {
            "_Overlay": {"sprite": "pattern/1", "offset": [0.5, 0.25], "scale": [1.0, 1.0]},
            "_MainTex": {"sprite": "skin/2", "offset": [0.0, 0.0], "scale": [1.0, 1.0]}
        },
        "floats": {"_Angel": 90.0},
        "colors": {"_Color": [1.0, 0.5, 0.25, 1.0]}
    })");
    // Comparing the dumped text also tells 90.0 from 90, which JSON equality would treat as the
    // same number.
    EXPECT_EQ(material.Describe().dump(), expected.dump());
}

// The key is left out when the flag is off, while an empty texture list still appears as an empty
// object.
TEST(MaterialTest, DescribeOfASolidMaterialOmitsTheTransparentFlag) {
    const nlohmann::ordered_json described = Material("Lit").Describe();
    EXPECT_FALSE(described.contains("transparent"));
    EXPECT_EQ(described["shader"], "Lit");
    EXPECT_TRUE(described["textures"].is_object());
    EXPECT_TRUE(described["textures"].empty());
}
