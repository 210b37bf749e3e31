#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>

#include "art/ModelPreview.h"
#include "art/WeaponMesh.h"
#include "art/WeaponPainter.h"

namespace {

using Type = mainDBTypes::Type;

// The weapon in an icon painted in mid grey: its parts, not the near-black stroke round them nor the
// drop shadow under it.
bool IconShowsWeapon(const art::Rgba& pixel) { return pixel.a > 0.5f && pixel.r + pixel.g + pixel.b > 0.45f; }

float IntersectionOverUnion(const art::Mask& model, const art::Canvas& icon) {
    int both = 0, either = 0;
    for (int y = 0; y < icon.Height(); ++y)
        for (int x = 0; x < icon.Width(); ++x) {
            const bool inModel = model.At(x, y) > 0.5f, inIcon = IconShowsWeapon(icon.At(x, y));
            both += inModel && inIcon;
            either += inModel || inIcon;
        }
    return either == 0 ? 0.0f : static_cast<float>(both) / static_cast<float>(either);
}

// Models and icons are built from one outline each; seen side-on at the icon's scale, every model
// covers what its icon shows.
TEST(ModelLookTest, EveryModelsSideViewMatchesItsIconsOutline) {
    const art::PreviewView side{0, 0, 256, 256, 12};
    art::Canvas grey(4, 4);
    grey.FillAll({0.5f, 0.5f, 0.5f, 1});
    for (int t = 0; t < mainDBTypes::TypeCount; ++t) {
        const auto type = static_cast<Type>(t);
        SCOPED_TRACE(EnumName(type));
        const art::PreviewPicture model = art::RenderPreview(art::ExtrudeWeapon(type), side);
        art::Canvas icon(side.width, side.height);
        art::PaintWeapon(icon, art::ShapeOf(type), grey, side.margin);
        EXPECT_GE(IntersectionOverUnion(model.coverage, icon), 0.8f);
    }
}

// The lit brightness down one column of a side view, between two heights of the outline's unit box.
std::vector<float> ShadeDown(Type type, float x, float y0, float y1, const art::PreviewView& view) {
    const art::PreviewPicture picture = art::RenderPreview(art::ExtrudeWeapon(type), view);
    const art::Affine toPixels = art::PreviewUnitToPixels(art::ShapeOf(type), view);
    const art::Point top = toPixels.Apply({x, y0}), bottom = toPixels.Apply({x, y1});
    std::vector<float> shades;
    const int column = static_cast<int>(top.x);
    for (int row = static_cast<int>(std::ceil(top.y)); row < static_cast<int>(bottom.y); ++row)
        shades.push_back(picture.shade[static_cast<size_t>(row) * view.width + column]);
    return shades;
}

size_t DistinctTones(const std::vector<float>& shades) {
    std::set<int> tones;
    for (float s : shades) tones.insert(static_cast<int>(std::lround(s * 100)));
    return tones.size();
}

// Seen side-on, a flat face is one tone; the AKR's barrel (grid 74..92 x 41.6..44.2) is a round tube,
// so its brightness changes smoothly from its top to its bottom.
TEST(ModelLookTest, ARoundPartsShadingVariesAcrossIt) {
    const art::PreviewView side{0, 0, 1024, 512, 12};
    const std::vector<float> barrel = ShadeDown(Type::AKR, 0.83f, 0.418f, 0.440f, side);
    ASSERT_GT(barrel.size(), 12u);
    EXPECT_GE(DistinctTones(barrel), 8u);
    const auto [dim, bright] = std::minmax_element(barrel.begin(), barrel.end());
    EXPECT_GT(*bright - *dim, 0.2f);
    // Smooth: no step between neighbouring rows is a large share of the whole change.
    for (size_t i = 1; i < barrel.size(); ++i) EXPECT_LT(std::abs(barrel[i] - barrel[i - 1]), 0.5f * (*bright - *dim));
}

// The receiver's top edge (grid y 37.2) is chamfered: a band of other tone above its flat face.
TEST(ModelLookTest, ABevelledEdgeCatchesTheLightDifferentlyFromItsFace) {
    const art::PreviewView side{0, 0, 1024, 512, 12};
    const std::vector<float> edge = ShadeDown(Type::AKR, 0.45f, 0.372f, 0.40f, side);
    ASSERT_GT(edge.size(), 6u);
    const float face = edge.back();
    int bevelRows = 0;
    for (float s : edge) bevelRows += std::abs(s - face) > 0.05f;
    EXPECT_GE(bevelRows, 2);
    EXPECT_LT(bevelRows, static_cast<int>(edge.size()) / 2);
}

// Every angle of one model is drawn at one scale, and an empty mesh draws nothing.
TEST(ModelLookTest, PreviewKeepsItsScaleAcrossAngles) {
    const art::Mesh mesh = art::ExtrudeWeapon(Type::M4);
    const auto covered = [&](float yaw) {
        const art::PreviewPicture p = art::RenderPreview(mesh, {yaw, 0, 256, 256, 12});
        int count = 0;
        for (float v : p.coverage.Values()) count += v > 0;
        return count;
    };
    const int side = covered(0), turned = covered(60), endOn = covered(90);
    EXPECT_GT(side, turned);
    EXPECT_GT(turned, endOn);
    EXPECT_GT(endOn, 0);
    EXPECT_NEAR(covered(180), side, side / 100);
    const art::PreviewPicture none = art::RenderPreview(art::Mesh{}, {});
    EXPECT_TRUE(std::all_of(none.shade.begin(), none.shade.end(), [](float s) { return s == 0; }));
}

}  // namespace
