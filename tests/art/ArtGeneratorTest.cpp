#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <thread>
#include <vector>

#include "ArtTestSupport.h"
#include "art/ArtGenerator.h"

namespace {

// Every picture of the real catalogue is made once for the whole suite; the tests read the results.
class CatalogueArt : public ::testing::Test {
protected:
    // The defaults stand for "no picture", so a name for which Make returns nothing stays invalid
    // with hash 0.
    struct Made {
        std::string style;
        bool valid = false;
        uint64_t hash = 0;
    };

    // Making a picture only reads the catalogue, so the suite spreads the work over a few threads
    // (the generator's item index is built first, before they start).
    static void SetUpTestSuite() {
        const CatalogueData& catalogue = arttest::RealCatalogue();
        const art::ArtGenerator generator(catalogue);
        // The name does not matter here. The first lookup fills the index, and doing it on one
        // thread keeps the workers from building it at the same time.
        generator.ItemOf("");
        std::vector<std::pair<std::string, Made>> made;
        // The list gets its full size before any thread starts, so the elements do not move while
        // the workers write to them.
        for (const auto& [name, descriptor] : catalogue.art) made.push_back({name, Made{descriptor.style}});
        // hardware_concurrency may return 0 when the number is unknown; the clamp then still gives
        // one worker.
        const size_t workers = std::clamp<size_t>(std::thread::hardware_concurrency(), 1, 8);
        {
            // A jthread joins when destroyed, so the closing brace of this block waits for all
            // workers. The results may be read only after that.
            std::vector<std::jthread> threads;
            for (size_t w = 0; w < workers; ++w)
                threads.emplace_back([&, w] {
                    // Worker w takes every workers-th entry: with 8 workers, worker 2 handles 2,
                    // 10, 18 and so on. No two threads touch the same entry, so no lock is needed,
                    // and costly neighbours in the list are spread out.
                    for (size_t i = w; i < made.size(); i += workers)
                        if (auto image = generator.Make(made[i].first)) {
                            made[i].second.valid = image->IsValid();
                            made[i].second.hash = arttest::HashPixels(*image);
                        }
                });
        }
        Pictures().insert(made.begin(), made.end());
    }
    static void TearDownTestSuite() { Pictures().clear(); }

    // Static, because the test framework makes a new fixture object for each test and a plain
    // member would lose the results.
    static std::map<std::string, Made>& Pictures() {
        static std::map<std::string, Made> pictures;
        return pictures;
    }
};

TEST_F(CatalogueArt, CatalogueLoaded) { ASSERT_GT(arttest::RealCatalogue().art.size(), 1000u); }

TEST_F(CatalogueArt, EveryDescriptorMakesAValidPicture) {
    for (const auto& [name, made] : Pictures()) {
        const bool picture = made.style != "mesh";  // meshes are not pictures
        // Works both ways: a mesh that yields a picture fails just as a picture that is missing
        // does.
        EXPECT_EQ(made.valid, picture) << name << " (" << made.style << ")";
    }
}

TEST_F(CatalogueArt, NoTwoItemIconsAlike) {
    std::map<uint64_t, std::string> seen;
    int icons = 0;
    for (const auto& [name, made] : Pictures()) {
        if (made.style != "icon") continue;
        ++icons;
        // emplace keeps the first name for a hash, so a clash can report both names.
        const auto [at, fresh] = seen.emplace(made.hash, name);
        EXPECT_TRUE(fresh) << name << " looks exactly like " << at->second;
    }
    // Guards against passing on an empty or nearly empty set of icons.
    EXPECT_GT(icons, 400);
}

TEST_F(CatalogueArt, NoTwoPicturesOfAnyOtherKindAlike) {
    std::map<std::string, std::map<uint64_t, std::string>> seen;
    for (const auto& [name, made] : Pictures()) {
        // Entries without a picture all share hash 0 and would count as alike. Pictures are
        // compared only within their own style.
        if (!made.valid || made.style == "icon") continue;
        const auto [at, fresh] = seen[made.style].emplace(made.hash, name);
        EXPECT_TRUE(fresh) << name << " looks exactly like " << at->second;
    }
}

TEST(ArtGeneratorTest, SameNameSamePicture) {
    const CatalogueData& catalogue = arttest::RealCatalogue();
    // Two separate generators, so that equal results cannot come from something one of them
    // remembered.
    const art::ArtGenerator first(catalogue), second(catalogue);
    int checked = 0;
    for (const auto& [name, descriptor] : catalogue.art) {
        // Takes entries 0, 97, 194 and so on: a sample, since making every picture twice would be
        // slow.
        if (checked++ % 97) continue;
        const auto a = first.Make(name), b = second.Make(name);
        ASSERT_EQ(a.has_value(), b.has_value()) << name;
        if (a) {
            EXPECT_EQ(a->rgba, b->rgba) << name;
        }
    }
}

TEST(ArtGeneratorTest, UnknownNamesAndStylesGiveNothing) {
    CatalogueData catalogue;
    // The name is known but the style is not, which is a different path from the missing name and
    // must also give nothing.
    catalogue.art["x/odd"] = arttest::Describe("hologram-cube", "AKR");
    const art::ArtGenerator generator(catalogue);
    EXPECT_FALSE(generator.Make("x/missing").has_value());
    EXPECT_FALSE(generator.Make("x/odd").has_value());
}

TEST(ArtGeneratorTest, SourceLoopIsCutShort) {
    CatalogueData catalogue;
    auto a = arttest::Describe("case", "Case");
    // Each case names the other as its source. Following sources without a limit would never end;
    // the picture must still come out valid.
    a.source = "loop/b";
    auto b = arttest::Describe("case", "Box");
    b.source = "loop/a";
    catalogue.art["loop/a"] = a;
    catalogue.art["loop/b"] = b;
    const art::ArtGenerator generator(catalogue);
    const auto picture = generator.Make("loop/a");
    ASSERT_TRUE(picture.has_value());
    EXPECT_TRUE(picture->IsValid());
}

TEST(ArtGeneratorTest, IconWithoutItsSkinStillShowsTheWeapon) {
    CatalogueData catalogue;
    auto icon = arttest::Describe("icon", "Deagle", 3, 4);
    icon.source = "missing/skin";
    catalogue.art["i/icon"] = icon;
    const art::ArtGenerator generator(catalogue);
    const auto picture = generator.Paint("i/icon");
    ASSERT_TRUE(picture.has_value());
    EXPECT_FLOAT_EQ(picture->At(128, 110).a, 1);  // the slide of the pistol, in a plain skin
}

TEST(ArtGeneratorTest, IconFindsItsItemForRarityAndPattern) {
    const CatalogueData& catalogue = arttest::RealCatalogue();
    const art::ArtGenerator generator(catalogue);
    const auto& item = catalogue.mainDB_.at(0).collection.at(0);
    // Compares addresses: ItemOf points into the catalogue it was given, so that catalogue must
    // outlive the generator and its answers.
    EXPECT_EQ(generator.ItemOf(item.icon.name), &item);
    EXPECT_EQ(generator.ItemOf(item.texture.name), &item);
    EXPECT_EQ(generator.ItemOf("no/such/sprite"), nullptr);
}

// The newer model reads its skin through uv' = (1 - u, 1 - v): its published skin, sampled there,
// must show what the upright skin shows at (u, v). Icons are built from the upright skin, unchanged.
TEST(ArtGeneratorTest, NewLayoutSkinIsPublishedHalfTurned) {
    const CatalogueData& catalogue = arttest::RealCatalogue();
    const mainDBTypes::ObjectInfo::Collection* newer = nullptr;
    for (const auto& collection : catalogue.mainDB_)
        for (const auto& item : collection.collection)
            if (item.newUV && !newer && item.texture.IsSet()) newer = &item;
    ASSERT_NE(newer, nullptr);
    const art::ArtGenerator generator(catalogue);
    const auto published = generator.Make(newer->texture.name);
    const auto upright = generator.Paint(newer->texture.name);
    ASSERT_TRUE(published && upright);
    const platform::PixelImage uprightPixels = upright->ToPixels();
    ASSERT_EQ(published->width, uprightPixels.width);
    ASSERT_NE(arttest::HashPixels(*published), arttest::HashPixels(uprightPixels));
    // uv (0, 0) is the picture's bottom-left corner; sample at pixel centres.
    const auto sample = [](const platform::PixelImage& image, glm::vec2 uv) {
        const int x = static_cast<int>(uv.x * image.width), y = static_cast<int>((1 - uv.y) * image.height);
        return std::vector<uint8_t>(image.Pixel(x, y), image.Pixel(x, y) + 4);
    };
    const float w = static_cast<float>(published->width), h = static_cast<float>(published->height);
    for (glm::vec2 pixel :
         {glm::vec2(3, 7), glm::vec2(40, 200), glm::vec2(128, 90), glm::vec2(250, 17), glm::vec2(77, 131)}) {
        const glm::vec2 uv{(pixel.x + 0.5f) / w, 1 - (pixel.y + 0.5f) / h};
        EXPECT_EQ(sample(*published, {1 - uv.x, 1 - uv.y}), sample(uprightPixels, uv)) << pixel.x << ", " << pixel.y;
    }
    // Same catalogue with the flag off: the same icon, and the skin published upright.
    CatalogueData flagOff = catalogue;
    for (auto& collection : flagOff.mainDB_)
        for (auto& item : collection.collection)
            if (item.texture == newer->texture) item.newUV = false;
    const art::ArtGenerator plain(flagOff);
    EXPECT_EQ(arttest::HashPixels(*plain.Make(newer->icon.name)),
              arttest::HashPixels(*generator.Make(newer->icon.name)));
    EXPECT_EQ(arttest::HashPixels(*plain.Make(newer->texture.name)), arttest::HashPixels(uprightPixels));
}

}  // namespace
