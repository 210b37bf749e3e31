#include <gtest/gtest.h>

#include <string>

#include <glm/common.hpp>

#include "ArtTestSupport.h"
#include "MeshTestSupport.h"
#include "art/FlatMeshes.h"
#include "art/ItemArtPainter.h"
#include "art/MeshProviders.h"

namespace {

using Type = mainDBTypes::Type;

class MeshProvidersTest : public ::testing::Test {
protected:
    // The registry is declared further down, but members are constructed before the constructor's
    // body runs, so it is ready to be filled here.
    MeshProvidersTest() { art::RegisterMeshProviders(registry, arttest::RealCatalogue()); }

    std::shared_ptr<const platform::MeshData> Find(const std::string& name) { return registry.Find(name); }

    platform::MeshRegistry registry;
};

TEST_F(MeshProvidersTest, EveryTypeHasBothLayoutsOfOneGeometry) {
    for (int i = 0; i < mainDBTypes::TypeCount; ++i) {
        const std::string name = "mesh/weapon/" + std::string(EnumName(static_cast<Type>(i)));
        SCOPED_TRACE(name);
        const auto old = Find(name), turned = Find(name + "/new");
        ASSERT_NE(old, nullptr);
        ASSERT_NE(turned, nullptr);
        EXPECT_TRUE(old->IsValid());
        // This has to stop the test on a mismatch, since the loop below uses one index for both
        // vertex lists.
        ASSERT_EQ(old->vertices.size(), turned->vertices.size());
        EXPECT_EQ(old->indices, turned->indices);
        for (size_t v = 0; v < old->vertices.size(); ++v) {
            ASSERT_EQ(old->vertices[v].position, turned->vertices[v].position);
            // The new layout is the old one given a half turn: a corner at uv (0.2, 0.7) must
            // reappear at (0.8, 0.3). Positions and indices stay equal, so the picture turns and
            // the model does not.
            ASSERT_NEAR(turned->vertices[v].uv.x, 1 - old->vertices[v].uv.x, 1e-6f);
            ASSERT_NEAR(turned->vertices[v].uv.y, 1 - old->vertices[v].uv.y, 1e-6f);
        }
    }
}

// The old layout reads the skin the way it is painted on the silhouette: a point's picture row grows
// downwards while the model's y grows upwards, so v follows y.
TEST_F(MeshProvidersTest, OldLayoutRisesWithTheModel) {
    const auto mesh = Find("mesh/weapon/AKR");
    ASSERT_NE(mesh, nullptr);
    const platform::MeshData::Vertex *top = &mesh->vertices.front(), *bottom = top;
    for (const auto& v : mesh->vertices) {
        // For a unit normal, 0.999 keeps vertices that face +z to within about 2.6 degrees, so
        // side walls do not take part in the search.
        if (v.normal.z < 0.999f) continue;
        if (v.position.y > top->position.y) top = &v;
        if (v.position.y < bottom->position.y) bottom = &v;
    }
    // The margin is a fifth of the picture's height, so rounding alone cannot pass for a rising v.
    EXPECT_GT(top->uv.y, bottom->uv.y + 0.2f);
}

TEST_F(MeshProvidersTest, OverviewPiecesHaveTheirSizes) {
    struct Case {
        const char* name;
        glm::vec3 size;
        float tolerance;
    };
    const Case cases[] = {
        {"mesh/decal", {1, 1, art::DecalBow}, 1e-6f},       {"mesh/sticker", {1, 1, 0.02f}, 1e-4f},
        {"mesh/stattrack", {0.20f, 0.07f, 0.02f}, 1e-4f},   {"mesh/charm/ring", {0.244f, 0.244f, 0.044f}, 0.005f},
        {"mesh/charm/chain", {0.05f, 0.35f, 0.05f}, 0.01f}, {"mesh/charm/clip", {0.08f, 0.14f, 0.018f}, 0.02f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto mesh = Find(c.name);
        ASSERT_NE(mesh, nullptr);
        EXPECT_TRUE(mesh->IsValid());
        EXPECT_TRUE(meshtest::WindsWithNormals(*mesh));
        const glm::vec3 size = mesh->boundsMax - mesh->boundsMin;
        for (int k = 0; k < 3; ++k) EXPECT_NEAR(size[k], c.size[k], c.tolerance) << "axis " << k;
    }
    EXPECT_NEAR(Find("mesh/charm/chain")->boundsMax.y, 0.0f, 1e-3f);
}

TEST_F(MeshProvidersTest, UnknownNamesGiveNoMesh) {
    for (const char* name : {"mesh/weapon/Bazooka", "mesh/weapon/99", "mesh/weapon/", "mesh/weapon/akr",
                             "mesh/weapon/AKR/old", "mesh/weapon/AKR/new/new", "mesh/charm/hook", "mesh/",
                             "mesh/decal/2", "item/No/Such/Charm/mesh", "item/Fable/AKR/Hearth/skin"})
        EXPECT_EQ(Find(name), nullptr) << name;
}

// Every charm's body is its art's motif made solid; its front face reads the art exactly where the
// art is painted, so the charm's picture wraps it without a visible seam or an empty margin.
TEST_F(MeshProvidersTest, EveryCharmBodyWearsItsArt) {
    const CatalogueData& catalogue = arttest::RealCatalogue();
    int charms = 0;
    for (const auto& collection : catalogue.mainDB_)
        for (const auto& item : collection.collection) {
            if (!item.mesh.IsSet()) continue;
            SCOPED_TRACE(item.mesh.name);
            const auto body = Find(item.mesh.name);
            ASSERT_NE(body, nullptr);
            ASSERT_TRUE(body->IsValid());
            const glm::vec3 size = body->boundsMax - body->boundsMin;
            // The longer front side is scaled to 1 and the other follows from the motif, so the
            // larger of the two is checked.
            EXPECT_NEAR(std::max(size.x, size.y), 1.0f, 0.01f);
            EXPECT_GT(size.z, 0.12f);
            EXPECT_LT(size.z, 0.16f);
            // The counter rises before the skip takes effect, so charms 0, 6, 12 and so on are
            // painted while the total at the end still includes the others.
            if (charms++ % 6 != 0) continue;  // painting the art is the slow part: check every sixth
            const art::Canvas art = art::PaintCharm(*catalogue.FindArt(item.texture.name));
            const auto alphaAt = [&](glm::vec2 uv) {
                // v grows upwards and canvas rows grow downwards, hence the 1 - v: on a picture
                // 100 pixels high, v = 0.75 reads row 25.
                return art.At(static_cast<int>(uv.x * art.Width()), static_cast<int>((1 - uv.y) * art.Height())).a;
            };
            // Starting with the low corner at 1 and the high one at 0 lets the first uv replace
            // both.
            glm::vec2 lo{1}, hi{0};
            for (size_t t = 0; t + 2 < body->indices.size(); t += 3) {
                if (body->vertices[body->indices[t]].normal.z < 0.999f) continue;
                glm::vec2 centre{};
                for (size_t k = 0; k < 3; ++k) {
                    const glm::vec2 uv = body->vertices[body->indices[t + k]].uv;
                    centre += uv / 3.0f;
                    lo = glm::min(lo, uv), hi = glm::max(hi, uv);
                }
                // The centre is sampled because corners lie on the outline, where the paint may
                // already be fading.
                EXPECT_GT(alphaAt(centre), 0.5f) << "front triangle " << t / 3;
            }
            // The art's outline reaches a few pixels past the shape, never more.
            glm::vec2 artLo{1}, artHi{0};
            for (int y = 0; y < art.Height(); ++y)
                for (int x = 0; x < art.Width(); ++x)
                    if (art.At(x, y).a > 0.5f) {
                        // The half pixel aims at the pixel's centre, and the flip matches the
                        // mesh's v: row 0 of 100 gives v = 0.995.
                        const glm::vec2 uv{(x + 0.5f) / art.Width(), 1 - (y + 0.5f) / art.Height()};
                        artLo = glm::min(artLo, uv), artHi = glm::max(artHi, uv);
                    }
            for (int k = 0; k < 2; ++k) {
                // The tolerance is eight pixels, expressed as a fraction of a picture ItemArtSize
                // pixels wide.
                EXPECT_NEAR(lo[k], artLo[k], 8.0f / art::ItemArtSize);
                EXPECT_NEAR(hi[k], artHi[k], 8.0f / art::ItemArtSize);
            }
        }
    EXPECT_GT(charms, 30);
}

TEST_F(MeshProvidersTest, UnregisteringTakesTheMeshesOut) {
    ASSERT_NE(Find("mesh/decal"), nullptr);
    art::UnregisterMeshProviders(registry);
    // The decal was already fetched above and the AKR was not, so neither a mesh made earlier nor
    // one never asked for may still be found.
    EXPECT_EQ(Find("mesh/decal"), nullptr);
    EXPECT_EQ(Find("mesh/weapon/AKR"), nullptr);
}

}  // namespace
