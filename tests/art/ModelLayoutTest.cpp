#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "MeshTestSupport.h"
#include "art/ArtMeshData.h"
#include "art/FlatMeshes.h"
#include "art/ModelLayout.h"

namespace {

using Type = mainDBTypes::Type;

// Every type's model, built once; the checks cast rays onto it with no help from the layout's own map.
class ModelLayoutTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        for (int i = 0; i < mainDBTypes::TypeCount; ++i)
            models.push_back(art::ToMeshData(art::ExtrudeWeapon(static_cast<Type>(i))));
    }
    static std::vector<platform::MeshData> models;
};
std::vector<platform::MeshData> ModelLayoutTest::models;

// The corners and edge midpoints of a box, pulled in a hair so they test the inside.
std::vector<glm::vec2> Outline(glm::vec2 centre, glm::vec2 half) {
    std::vector<glm::vec2> points;
    for (float x : {-1.0f, 0.0f, 1.0f})
        for (float y : {-1.0f, 0.0f, 1.0f}) points.push_back(centre + glm::vec2(x, y) * (half - 0.001f));
    return points;
}

TEST_F(ModelLayoutTest, StickerSlotsLieOnTheFrontFace) {
    for (int i = 0; i < mainDBTypes::TypeCount; ++i) {
        SCOPED_TRACE(EnumName(static_cast<Type>(i)));
        const art::ModelLayout& layout = art::ModelLayoutOf(static_cast<Type>(i));
        for (size_t s = 0; s < 4; ++s) {
            const glm::vec3 slot = layout.stickerPositions[s], scale = layout.stickerScales[s];
            EXPECT_EQ(scale.x, scale.y);
            EXPECT_EQ(scale.z, 1.0f);
            EXPECT_GE(scale.x, 0.02f);
            EXPECT_LE(scale.x, 0.10f);
            const std::optional<float> centre = meshtest::HitFromFront(models[i], glm::vec2(slot));
            ASSERT_TRUE(centre) << "slot " << s;
            EXPECT_NEAR(*centre, slot.z - 0.002f, 0.003f) << "slot " << s;
            // The whole square is on the model, and nothing of it stands in front of the decal.
            for (glm::vec2 p : Outline(glm::vec2(slot), glm::vec2(scale) / 2.0f)) {
                const std::optional<float> hit = meshtest::HitFromFront(models[i], p);
                ASSERT_TRUE(hit) << "slot " << s << " at " << p.x << ", " << p.y;
                EXPECT_LT(*hit, slot.z) << "slot " << s;
            }
            for (size_t o = 0; o < s; ++o) {
                const glm::vec3 d = glm::abs(slot - layout.stickerPositions[o]);
                EXPECT_GE(std::max(d.x, d.y), scale.x) << "slots " << o << " and " << s << " overlap";
            }
        }
    }
}

TEST_F(ModelLayoutTest, RiflesGetLargerStickersThanPistolsAndKnives) {
    for (Type rifle : {Type::AKR, Type::M4A1, Type::FnFal, Type::Famas})
        EXPECT_GE(art::ModelLayoutOf(rifle).stickerScales[0].x, 0.06f) << EnumName(rifle);
    for (Type small : {Type::Deagle, Type::FiveSeven, Type::Karambit, Type::Stiletto, Type::Kunai})
        EXPECT_LT(art::ModelLayoutOf(small).stickerScales[0].x, art::ModelLayoutOf(Type::AKR).stickerScales[0].x)
            << EnumName(small);
}

TEST_F(ModelLayoutTest, CharmHangsJustInFrontOfTheBodyNearItsLowerEdge) {
    for (int i = 0; i < mainDBTypes::TypeCount; ++i) {
        SCOPED_TRACE(EnumName(static_cast<Type>(i)));
        const glm::vec3 charm = art::ModelLayoutOf(static_cast<Type>(i)).charmPosition;
        const std::optional<float> hit = meshtest::HitFromFront(models[i], glm::vec2(charm));
        ASSERT_TRUE(hit);
        EXPECT_NEAR(charm.z - *hit, 0.01f, 0.002f);
        // A little lower and the model is gone: the point is on its lower edge, free to hang.
        EXPECT_FALSE(meshtest::HitFromFront(models[i], glm::vec2(charm) - glm::vec2(0, 0.015f))) << charm.y;
        EXPECT_LT(charm.x, 0.0f);  // towards the rear, away from the muzzle
    }
}

// The counter's back clears every point of the model under it and floats at most a little above the
// surface under its middle (a little only where no flat place holds it: a raised rail or guard).
TEST_F(ModelLayoutTest, StatTrackCounterSitsWhollyOnTheModel) {
    const glm::vec2 half = glm::vec2(art::StatTrackSize) / 2.0f;
    for (int i = 0; i < mainDBTypes::TypeCount; ++i) {
        const Type type = static_cast<Type>(i);
        SCOPED_TRACE(EnumName(type));
        const glm::vec3 counter = art::ModelLayoutOf(type).statTrackPosition;
        const float back = counter.z - art::StatTrackSize.z / 2;
        const std::optional<float> centre = meshtest::HitFromFront(models[i], glm::vec2(counter));
        ASSERT_TRUE(centre);
        EXPECT_GT(back - *centre, 0.0f);
        EXPECT_LT(back - *centre, 0.02f);
        // The stiletto's blade and handle are both slimmer than the counter is tall.
        const bool slim = type == Type::Stiletto;
        for (glm::vec2 p : Outline(glm::vec2(counter), half)) {
            const std::optional<float> hit = meshtest::HitFromFront(models[i], p);
            EXPECT_TRUE(hit || (slim && std::abs(p.y - counter.y) > 0.02f)) << p.x << ", " << p.y;
            if (hit) {
                EXPECT_GT(back, *hit);
            }
        }
    }
}

// Guns carry it on the receiver above the grip, knives on the blade by the guard.
TEST_F(ModelLayoutTest, StatTrackCounterGoesWhereTheTypeCarriesIt) {
    const art::ModelLayout& rifle = art::ModelLayoutOf(Type::AKR);
    EXPECT_GT(rifle.statTrackPosition.y, rifle.charmPosition.y);
    EXPECT_LT(std::abs(rifle.statTrackPosition.x), 0.3f);
    EXPECT_GT(art::ModelLayoutOf(Type::M9Bayonet).statTrackPosition.x, 0.0f);
}

// A shot leaves the front end of the barrel: just behind the muzzle is the model, just ahead of it
// on the same line nothing, and it lies on the model's middle plane.
TEST_F(ModelLayoutTest, MuzzleIsTheFrontEndOfEveryGunsBarrel) {
    for (int i = 0; i < mainDBTypes::TypeCount; ++i) {
        const Type type = static_cast<Type>(i);
        if (!mainDBTypes::IsGun(type)) continue;
        SCOPED_TRACE(EnumName(type));
        const glm::vec3 muzzle = art::ModelLayoutOf(type).muzzlePosition;
        EXPECT_TRUE(meshtest::HitFromFront(models[i], {muzzle.x - 0.008f, muzzle.y}));
        EXPECT_FALSE(meshtest::HitFromFront(models[i], {muzzle.x + 0.008f, muzzle.y}))
            << "muzzle at " << muzzle.x << ", " << muzzle.y << "; the model ends at " << models[i].boundsMax.x;
        EXPECT_GT(muzzle.x, models[i].boundsMax.x - 0.25f) << "in the model's front quarter";
        EXPECT_EQ(muzzle.z, 0.0f);
    }
}

TEST_F(ModelLayoutTest, LayoutIsKeptAndOutOfRangeTypesGetTheFirstTypes) {
    EXPECT_EQ(&art::ModelLayoutOf(Type::M4), &art::ModelLayoutOf(Type::M4));
    EXPECT_EQ(&art::ModelLayoutOf(static_cast<Type>(99)), &art::ModelLayoutOf(Type::AKR));
    EXPECT_EQ(&art::ModelLayoutOf(static_cast<Type>(-1)), &art::ModelLayoutOf(Type::AKR));
}

}  // namespace
