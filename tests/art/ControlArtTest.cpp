#include <gtest/gtest.h>

#include <cmath>

#include "art/ArtProviders.h"
#include "art/ControlArt.h"

namespace {

// Colour means are on the byte scale of 0 to 255, while opaque is a share from 0 to 1.
struct Average {
    double r = 0, g = 0, b = 0, opaque = 0;
};

Average AverageOf(const platform::PixelImage& image) {
    Average average;
    const size_t pixels = static_cast<size_t>(image.width) * image.height;
    for (size_t i = 0; i < pixels; ++i) {
        const uint8_t* p = image.rgba.data() + i * 4;
        average.r += p[0];
        average.g += p[1];
        average.b += p[2];
        average.opaque += p[3] == 255 ? 1 : 0;
    }
    for (double* channel : {&average.r, &average.g, &average.b, &average.opaque})
        *channel /= static_cast<double>(pixels);
    return average;
}

TEST(ControlArtTest, TheRegistryDrawsBothOpenControlsFilledAndApart) {
    CatalogueData catalogue;
    platform::SpriteRegistry registry;
    art::RegisterArtProviders(registry, catalogue);
    const auto caseControl = registry.Find("ui/button-open-case");
    const auto boxControl = registry.Find("ui/button-open-box");
    ASSERT_NE(caseControl, nullptr);
    ASSERT_NE(boxControl, nullptr);
    EXPECT_EQ(registry.Find("ui/nothing"), nullptr);
    for (const platform::PixelImage* control : {&*caseControl, &*boxControl}) {
        EXPECT_EQ(control->width, art::ControlArtWidth);
        EXPECT_EQ(control->height, art::ControlArtHeight);
        EXPECT_GT(AverageOf(*control).opaque, 0.9) << "a filled control, not an outline";
    }
    const Average warm = AverageOf(*caseControl), steel = AverageOf(*boxControl);
    EXPECT_GT(warm.r, warm.b + 60) << "the case control is gold";
    // Red and blue lying close together means little tint, whatever the brightness.
    EXPECT_LT(std::abs(steel.r - steel.b), 30) << "the box control is steel grey";
    // The mean over the three channels must exceed 70 of 255.
    EXPECT_GT(warm.r + warm.g + warm.b, 3 * 70) << "bright enough to read as live";
    art::UnregisterArtProviders(registry);
    // The lookup worked before unregistering, so this shows that the made picture went with its
    // provider.
    EXPECT_EQ(registry.Find("ui/button-open-case"), nullptr);
}

}  // namespace
