// The real game drawn as the window draws it, art loaded in the background: a frame right after a
// page opens shows placeholder cards where its pictures are still being made, and a still picture
// (a screenshot) waits for them, coming out exactly as if every picture had been made on the spot.
// The pictures are written next to the test program (art-*.png) for a person to look at.
#include <gtest/gtest.h>

#include <array>
#include <sstream>

#include "app/GameHost.h"
#include "app/GamePicture.h"
#include "app/HeadlessRunner.h"
#include "app/ScriptCommand.h"
#include "platform/core/GameObject.h"
#include "platform/image/PngWriter.h"
#include "platform/image/SpriteRegistry.h"
#include "platform/render/RenderTarget.h"
#include "platform/render/Renderer.h"
#include "platform/render/Window.h"
#include "platform/scene3d/MeshRegistry.h"
#include "support/ShowcaseSave.h"
#include "support/TempDir.h"

namespace {

// Empty registries for the scene's providers, so no picture is left from an earlier test.
struct FreshRegistries {
    FreshRegistries() {
        platform::SpriteRegistry::SetCurrent(&sprites);
        platform::MeshRegistry::SetCurrent(&meshes);
    }
    ~FreshRegistries() {
        platform::SpriteRegistry::SetCurrent(nullptr);
        platform::MeshRegistry::SetCurrent(nullptr);
    }
    FreshRegistries(const FreshRegistries&) = delete;
    FreshRegistries& operator=(const FreshRegistries&) = delete;
    platform::SpriteRegistry sprites;
    platform::MeshRegistry meshes;
};

class ArtLoadingPictureTest : public ::testing::Test {
protected:
    ArtLoadingPictureTest() {
        host.Start();
        app::AddGamePasses(background);
        app::AddGamePasses(immediate);
        background.SetArtLoading(platform::AssetLoading::InBackground);
        Run("frames 2");
    }

    // Headless: the game's own drawing-ahead worker stays off, so what is pending is known.
    static app::RunOptions Options(const testsupport::TempDir& folder) {
        testsupport::WriteShowcaseSave(folder / "data");
        app::RunOptions options;
        options.contentDir = BRASKLIN_CONTENT_DIR;
        options.dataDir = (folder / "data").string();
        options.seed = 3;
        options.headless = true;
        return options;
    }

    void Run(const std::string& commands) {
        const app::ScriptParseResult script = app::ParseScript(commands + "\n");
        ASSERT_TRUE(script.error.empty()) << script.error;
        for (const app::ScriptCommand& command : script.commands) ASSERT_EQ(runner.Execute(command), "") << commands;
    }
    // One frame as the window shows it, not waiting for anything.
    platform::PixelImage DrawFrame(const std::string& name) {
        platform::RenderTarget target(window.DrawableSize());
        target.Bind();
        background.Draw(host.GetScene(), window.DrawableSize());
        platform::PixelImage image = background.ReadPixels();
        platform::RenderTarget::Unbind();
        EXPECT_EQ(platform::PngWriter::Write("art-" + name + ".png", image), "");
        return image;
    }
    platform::PixelImage Still(platform::Renderer& renderer, const std::string& name) {
        platform::PixelImage image = app::DrawPicture(renderer, host.GetScene(), window.DrawableSize());
        EXPECT_EQ(platform::PngWriter::Write("art-" + name + ".png", image), "");
        return image;
    }
    // The colour at the centre of an object, in a picture of the whole window.
    std::array<uint8_t, 3> CentreOf(const platform::PixelImage& image, const std::string& path) {
        const platform::GameObject* object = host.GetScene().Find(path);
        EXPECT_NE(object, nullptr) << path;
        if (!object) return {};
        const platform::Rect pixels = background.Fit().ToPixels(object->WorldRect());
        const int x = static_cast<int>(pixels.x + pixels.width / 2);
        const int y = image.height - 1 - static_cast<int>(pixels.y + pixels.height / 2);
        const uint8_t* pixel = image.Pixel(x, y);
        return {pixel[0], pixel[1], pixel[2]};
    }
    void ExpectSwapAt(const std::string& page, const std::string& iconPath) {
        const platform::PixelImage pending = DrawFrame(page + "-pending");
        EXPECT_GT(background.Textures().PendingCount(), 0u) << "nothing was pending on the " << page;
        const platform::PixelImage ready = Still(background, page + "-ready");
        EXPECT_EQ(background.Textures().PendingCount(), 0u);
        EXPECT_NE(CentreOf(pending, iconPath), CentreOf(ready, iconPath)) << "the picture did not replace its card";
        const platform::PixelImage made = Still(immediate, page + "-made-on-the-spot");
        EXPECT_TRUE(ready.rgba == made.rgba) << "the screenshot differs from one with every picture made on the spot";
    }

    FreshRegistries registries;
    testsupport::TempDir dir;
    app::RunOptions options = Options(dir);
    platform::Window window;
    app::GameHost host{options};
    platform::Renderer background;
    platform::Renderer immediate;
    std::ostringstream log;
    app::HeadlessRunner runner{host, log};
};

}  // namespace

TEST_F(ArtLoadingPictureTest, TheInventorysPicturesComeInOverTheirCards) {
    ExpectSwapAt("inventory", "Canvas/Pages/Inventory/Scroll/Viewport/Content/0/Icon");
}

TEST_F(ArtLoadingPictureTest, TheShopsCaseIconsComeInOverTheirCards) {
    Run("tap Canvas/TabBar/Shop\nframes 2");
    ExpectSwapAt("shop", "Canvas/Pages/Shop/Cases/Case0/Icon");
}

// The model's mesh and skin are made on workers too: the stage stays empty until they are in.
TEST_F(ArtLoadingPictureTest, TheOverviewsModelComesInWhenItsMeshAndSkinAreMade) {
    Run("tap Canvas/Pages/Inventory/Scroll/Viewport/Content/0\ntap Canvas/ActionPanel/Panel/Content/Inspect");
    Run("frames 40");
    ExpectSwapAt("overview", "Canvas/Overview/ModelView");
}
