// The overview drawn as the player sees it: owned items inspected from the inventory, pictures
// written next to the test program (overview-*.png) for a person to look at, and checks that the
// model is really drawn, that the pattern number and the fitted stickers and charm show.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <sstream>

#include "app/GameHost.h"
#include "app/GamePicture.h"
#include "app/HeadlessRunner.h"
#include "app/ScriptCommand.h"
#include "overview/ItemOverview.h"
#include "platform/core/GameObject.h"
#include "platform/image/PixelImage.h"
#include "platform/image/PngWriter.h"
#include "platform/render/Renderer.h"
#include "platform/render/Window.h"
#include "support/ShowcaseSave.h"
#include "support/TempDir.h"

namespace {

// Long enough for the start-up spin to bring the model round to face the player again.
constexpr int SettleFrames = 600;

class OverviewPictureTest : public ::testing::Test {
protected:
    // The body runs after all members are built. Two frames are played after the start so that the
    // tests begin on a game that has already updated.
    OverviewPictureTest() {
        host.Start();
        app::AddGamePasses(renderer);
        Run("frames 2");
    }

    static app::RunOptions ShowcaseOptions(const testsupport::TempDir& folder) {
        testsupport::WriteShowcaseSave(folder / "data");
        app::RunOptions options;
        options.contentDir = BRASKLIN_CONTENT_DIR;
        options.dataDir = (folder / "data").string();
        options.seed = 3;
        return options;
    }

    void Run(const std::string& commands) {
        const app::ScriptParseResult script = app::ParseScript(commands + "\n");
        ASSERT_TRUE(script.error.empty()) << script.error;
        for (const app::ScriptCommand& command : script.commands) ASSERT_EQ(runner.Execute(command), "") << commands;
    }
    void Inspect(int cell) {
        Run("tap Canvas/Pages/Inventory/Scroll/Viewport/Content/" + std::to_string(cell) +
            "\ntap Canvas/ActionPanel/Panel/Content/Inspect\nframes " + std::to_string(SettleFrames));
    }
    platform::PixelImage Draw(const std::string& name) {
        platform::PixelImage image = app::DrawPicture(renderer, host.GetScene(), window.DrawableSize());
        EXPECT_EQ(platform::PngWriter::Write("overview-" + name + ".png", image), "");
        return image;
    }
    platform::GameObject& Stage() { return *host.GetScene().Find("Canvas/Overview/ModelView"); }
    // Pixels of the stage that differ clearly between two pictures, and how wide their spread is.
    struct Difference {
        long pixels = 0;
        int left = 1 << 30, right = -1;
        int Width() const { return right - left; }
    };
    // The stage's pixel rows and columns, top row first.
    struct StageBox {
        int left, top, right, bottom;
    };
    StageBox StagePixels(const platform::PixelImage& image) {
        const platform::Rect stage = renderer.Fit().ToPixels(Stage().WorldRect());
        return {std::max(static_cast<int>(stage.x), 0),
                std::max(image.height - static_cast<int>(stage.y + stage.height), 0),
                std::min(static_cast<int>(stage.x + stage.width), image.width),
                std::min(image.height - static_cast<int>(stage.y), image.height)};
    }
    Difference Compare(const platform::PixelImage& a, const platform::PixelImage& b) {
        const platform::Rect stage = renderer.Fit().ToPixels(Stage().WorldRect());
        const int top = a.height - static_cast<int>(stage.y + stage.height),
                  bottom = a.height - static_cast<int>(stage.y);
        Difference difference;
        for (int y = std::max(top, 0); y < std::min(bottom, a.height); ++y)
            for (int x = std::max(static_cast<int>(stage.x), 0);
                 x < std::min(static_cast<int>(stage.x + stage.width), a.width); ++x) {
                const size_t at = (static_cast<size_t>(y) * a.width + x) * 4;
                int delta = 0;
                for (int c = 0; c < 3; ++c) delta += std::abs(a.rgba[at + c] - b.rgba[at + c]);
                if (delta < 24) continue;
                ++difference.pixels;
                difference.left = std::min(difference.left, x);
                difference.right = std::max(difference.right, x);
            }
        return difference;
    }
    platform::PixelImage WithoutModels(const std::string& name) {
        platform::GameObject& models = *Stage().Find("Holder/models");
        models.SetActive(false);
        platform::PixelImage image = Draw(name);
        models.SetActive(true);
        return image;
    }

    // The order of these members is the order of construction: the folder, the options that write
    // a save into it, and only then the host that reads it. The runner comes last because it
    // refers to both the host and the log.
    testsupport::TempDir dir;
    app::RunOptions options = ShowcaseOptions(dir);
    platform::Window window;
    app::GameHost host{options};
    platform::Renderer renderer;
    std::ostringstream log;
    app::HeadlessRunner runner{host, log};
};

TEST_F(OverviewPictureTest, EachKindOfItemIsDrawnAsAModelFillingTheStage) {
    const std::pair<int, const char*> items[] = {{0, "stattrack-rifle"}, {2, "knife"}, {3, "sticker"}, {4, "charm"}};
    for (const auto& [cell, name] : items) {
        Inspect(cell);
        const platform::PixelImage shown = Draw(name);
        const Difference model = Compare(shown, WithoutModels(std::string(name) + "-empty"));
        const long stagePixels = static_cast<long>(shown.width) * shown.height / 4;
        EXPECT_GT(model.pixels, stagePixels / 12) << name << ": too little of a model is drawn";
        EXPECT_GT(model.Width(), shown.width / 8) << name << ": the model is a speck";
        Run("tap Canvas/Overview/Close");
    }
}

// A sticker shown alone is its art on a light paper card: the card's pixels change with the sticker
// (the art is drawn), and a good part of them is the paper's pale, nearly grey colour.
TEST_F(OverviewPictureTest, AStickerIsDrawnAsItsArtOnItsPaper) {
    Inspect(3);
    const platform::PixelImage ghost = Draw("sticker-on-paper");
    const platform::PixelImage empty = WithoutModels("sticker-on-paper-empty");
    Run("tap Canvas/Overview/Close");
    ItemOverview& overview = *ItemOverview::instance;
    ItemInfo::Info other;
    // The second sticker is opened directly on the overview from a name and a collection, so it
    // need not be an owned item.
    other.name = "Sticker \"Overtime Flame\"";
    other.collection = mainDBTypes::Collection_::Competitive;
    overview.OpenOverview(other, 0);
    Run("frames " + std::to_string(SettleFrames));
    const platform::PixelImage flame = Draw("sticker-other");

    const long stagePixels = static_cast<long>(ghost.width) * ghost.height / 4;
    const Difference card = Compare(ghost, empty);
    // Fatal, because the later limits are fractions of the card's size and would mean nothing for
    // a card that was not drawn.
    ASSERT_GT(card.pixels, stagePixels / 12) << "no card is drawn";
    EXPECT_GT(Compare(ghost, flame).pixels, card.pixels / 8) << "two stickers' cards look the same: no art";
    const StageBox box = StagePixels(ghost);
    long paper = 0, dark = 0;
    for (int y = box.top; y < box.bottom; ++y)
        for (int x = box.left; x < box.right; ++x) {
            const size_t at = (static_cast<size_t>(y) * ghost.width + x) * 4;
            const uint8_t* shown = &ghost.rgba[at];
            const uint8_t* behind = &empty.rgba[at];
            int delta = 0;
            for (int c = 0; c < 3; ++c) delta += std::abs(shown[c] - behind[c]);
            if (delta < 24) continue;  // not the card
            // The lowest and highest channel tell brightness and greyness together. (200, 195,
            // 180) has a minimum of 180 and a spread of 20, so it is paper; (50, 40, 30) has a
            // maximum of 50, so it is dark. Coloured art falls in neither group.
            const int lo = std::min({shown[0], shown[1], shown[2]}), hi = std::max({shown[0], shown[1], shown[2]});
            if (lo > 140 && hi - lo < 30) ++paper;
            if (hi < 60) ++dark;
        }
    EXPECT_GT(paper, card.pixels / 5) << "the paper does not show";
    EXPECT_LT(dark, card.pixels / 2) << "a dark, blank card";
}

TEST_F(OverviewPictureTest, ThePatternNumberAndTheFittedStickersChangeThePicture) {
    ItemOverview& overview = *ItemOverview::instance;
    const ItemData rifle = testsupport::ShowcaseSave().itemData[0];
    // The inventory flag is set before opening because it decides whether the fitted stickers and
    // charm appear. Each picture is taken after the same number of frames, so the turning model is
    // caught at a comparable angle. The frame after closing separates one showing from the next.
    auto show = [&](int pattern, bool owned, const std::string& name) {
        overview.SetInventoryFlag(owned);
        overview.OpenOverview(rifle.info, pattern);
        Run("frames " + std::to_string(SettleFrames));
        platform::PixelImage image = Draw(name);
        overview.CloseOverview();
        Run("frames 1");
        return image;
    };
    const platform::PixelImage first = show(testsupport::ShowcasePattern, false, "pattern-123");
    const platform::PixelImage second = show(testsupport::ShowcaseOtherPattern, false, "pattern-623");
    // Same pattern as `first`, so the owned flag is the only difference between those two
    // pictures, and what changes is the decorations.
    const platform::PixelImage decorated = show(testsupport::ShowcasePattern, true, "pattern-123-decorated");
    const long stagePixels = static_cast<long>(first.width) * first.height / 4;
    // Small limits are enough here, 1% and 0.5% of a quarter of the picture, because the shape of
    // the rifle stays the same and only its surface and fittings change.
    EXPECT_GT(Compare(first, second).pixels, stagePixels / 100) << "two patterns look the same";
    EXPECT_GT(Compare(first, decorated).pixels, stagePixels / 200) << "the stickers and charm do not show";
}

}  // namespace
