// Pictures loaded in the background: a placeholder card while a picture is made on a worker, the
// picture once made and uploaded, and the per-frame upload budget. A gate held by the test keeps a
// provider from finishing, so nothing here depends on timing.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

#include "RenderScene.h"

using namespace platform;
using rendertest::Rgb;
using rendertest::ToRgb;

namespace {

using rendertest::Green;
using rendertest::Red;

PixelImage Solid(const Color& color, int size = 16) {
    PixelImage image(size, size);
    const Rgb rgb = ToRgb(color);
    for (size_t at = 0; at < image.rgba.size(); at += 4) {
        image.rgba[at] = static_cast<uint8_t>(rgb.r);
        image.rgba[at + 1] = static_cast<uint8_t>(rgb.g);
        image.rgba[at + 2] = static_cast<uint8_t>(rgb.b);
        image.rgba[at + 3] = 255;
    }
    return image;
}

// The bytes one Solid picture uploads, its mipmaps included.
size_t UploadBytes(int size) {
    size_t bytes = 0;
    for (; size >= 1; size /= 2) bytes += PixelImage::ByteCount(size, size);
    return bytes;
}

}  // namespace

class RendererArtLoadingTest : public rendertest::RenderScene {
protected:
    void SetUp() override {
        RenderScene::SetUp();
        renderer->SetArtLoading(AssetLoading::InBackground);
    }
    // A provider under "gated/" that makes `color` pictures once the gate opens.
    void GatedProvider(Color color) {
        sprites.RegisterProvider("gated/", [this, color](std::string_view) {
            started = true;
            const std::lock_guard wait(gate);
            return std::optional(Solid(color));
        });
    }
    void WaitUntilStarted() {
        // Asleep rather than yielding: the workers run only on a processor nobody else wants.
        while (!started) std::this_thread::sleep_for(std::chrono::milliseconds(1));
        started = false;
    }
    Image& Icon(const std::string& name, Rect at, Color tint = Color::White()) {
        Image& image = *Panel(canvas, name, at, tint).GetComponent<Image>();
        image.sprite = {name};
        return image;
    }
    bool IsPlaceholder(const Rgb& color) const {
        const Rgb background = Background();
        // A faint grey card: lighter than the canvas, the same in every channel's lift.
        return color != background && color.r - background.r < 40 && color.r >= background.r &&
               color.g >= background.g && color.b >= background.b;
    }

    std::mutex gate;
    std::atomic<bool> started = false;
};

TEST_F(RendererArtLoadingTest, APictureShowsAPlaceholderUntilItsWorkerIsDoneThenThePicture) {
    GatedProvider(Red);
    Icon("gated/icon", {100, 100, 400, 400});
    {
        std::unique_lock closed(gate);
        Draw();
        WaitUntilStarted();
        EXPECT_TRUE(IsPlaceholder(ColorAt({300, 300}))) << ColorAt({300, 300});
        EXPECT_EQ(renderer->Textures().PendingCount(), 1u);
        Draw();
        EXPECT_TRUE(IsPlaceholder(ColorAt({300, 300}))) << "the frame waited for nothing, so still the card";
    }
    renderer->Textures().WaitForWorkers();
    Draw();
    EXPECT_EQ(ColorAt({300, 300}), ToRgb(Red));
    EXPECT_EQ(renderer->Textures().PendingCount(), 0u);
}

TEST_F(RendererArtLoadingTest, ThePlaceholderIsTheSameWhateverTheTint) {
    GatedProvider(Red);
    Icon("gated/gold", {100, 100, 300, 300}, Color::FromBytes(230, 180, 40));
    Icon("gated/blue", {600, 100, 300, 300}, Color::FromBytes(40, 80, 230));
    std::unique_lock closed(gate);
    Draw();
    EXPECT_TRUE(IsPlaceholder(ColorAt({250, 250}))) << ColorAt({250, 250});
    EXPECT_EQ(ColorAt({250, 250}), ColorAt({750, 250}));
    closed.unlock();
    renderer->Textures().WaitForWorkers();
}

TEST_F(RendererArtLoadingTest, ASmallMarkOnItsWayShowsNoCard) {
    GatedProvider(Red);
    Icon("gated/mark", {100, 100, 60, 60});
    std::unique_lock closed(gate);
    Draw();
    EXPECT_EQ(ColorAt({130, 130}), Background());
    EXPECT_EQ(renderer->Textures().PendingCount(), 1u);
    closed.unlock();
    renderer->Textures().WaitForWorkers();
    Draw();
    EXPECT_EQ(ColorAt({130, 130}), ToRgb(Red));
}

// Pictures already made still reach the GPU a few a frame: the budget here takes two.
TEST_F(RendererArtLoadingTest, UploadsStopAtTheBudgetAndGoOnInTheNextFrame) {
    for (const char* name : {"ready/a", "ready/b", "ready/c"}) sprites.Add(name, Solid(Green));
    renderer->Textures().SetUploadBudget(2 * UploadBytes(16));
    Icon("ready/a", {100, 100, 200, 200});
    Icon("ready/b", {400, 100, 200, 200});
    Icon("ready/c", {700, 100, 200, 200});
    Draw();
    EXPECT_EQ(ColorAt({200, 200}), ToRgb(Green));
    EXPECT_EQ(ColorAt({500, 200}), ToRgb(Green));
    EXPECT_TRUE(IsPlaceholder(ColorAt({800, 200}))) << ColorAt({800, 200});
    Draw();
    EXPECT_EQ(ColorAt({800, 200}), ToRgb(Green));
}

// However big a picture is, one a frame still goes up, so a budget smaller than a picture
// slows pictures down but never stops them.
TEST_F(RendererArtLoadingTest, AFramesFirstUploadGoesWhateverTheBudget) {
    for (const char* name : {"ready/a", "ready/b"}) sprites.Add(name, Solid(Green));
    renderer->Textures().SetUploadBudget(1);
    Icon("ready/a", {100, 100, 200, 200});
    Icon("ready/b", {400, 100, 200, 200});
    Draw();
    EXPECT_EQ(ColorAt({200, 200}), ToRgb(Green));
    EXPECT_TRUE(IsPlaceholder(ColorAt({500, 200})));
    Draw();
    EXPECT_EQ(ColorAt({500, 200}), ToRgb(Green));
}

TEST_F(RendererArtLoadingTest, FinishingPendingArtUploadsEverythingTheLastFrameWentWithout) {
    sprites.RegisterProvider("made/", [](std::string_view) { return std::optional(Solid(Red)); });
    renderer->Textures().SetUploadBudget(1);
    Icon("made/a", {100, 100, 200, 200});
    Icon("made/b", {400, 100, 200, 200});
    Draw();
    EXPECT_TRUE(renderer->FinishPendingArt());
    Draw();
    EXPECT_EQ(ColorAt({200, 200}), ToRgb(Red));
    EXPECT_EQ(ColorAt({500, 200}), ToRgb(Red));
    EXPECT_FALSE(renderer->FinishPendingArt());
}

// A picture made again (its provider replaced) keeps showing the old one, not a card, until the
// new one is in.
TEST_F(RendererArtLoadingTest, APictureBeingRemadeShowsItsOldCopyMeanwhile) {
    sprites.RegisterProvider("gated/", [](std::string_view) { return std::optional(Solid(Red)); });
    Icon("gated/icon", {100, 100, 400, 400});
    Draw();
    renderer->FinishPendingArt();
    Draw();
    ASSERT_EQ(ColorAt({300, 300}), ToRgb(Red));
    GatedProvider(Green);
    {
        std::unique_lock closed(gate);
        Draw();
        WaitUntilStarted();
        EXPECT_EQ(ColorAt({300, 300}), ToRgb(Red));
    }
    renderer->Textures().WaitForWorkers();
    Draw();
    EXPECT_EQ(ColorAt({300, 300}), ToRgb(Green));
}

// Once the workers have found that nothing makes a name, it shows the missing-picture panel (and
// its warning), not a card for ever.
TEST_F(RendererArtLoadingTest, ANameNothingMakesEndsAsTheMissingPicturePanel) {
    Icon("nobody/makes/this", {100, 100, 400, 400});
    Draw();
    EXPECT_TRUE(IsPlaceholder(ColorAt({300, 300})));
    renderer->Textures().WaitForWorkers();
    Draw();
    const Rgb missing = ColorAt({300, 300});
    EXPECT_FALSE(IsPlaceholder(missing)) << missing;
    EXPECT_NE(missing, Background());
    EXPECT_EQ(renderer->Textures().PendingCount(), 0u);
}

// Under a budget of two pictures, a screen of two more lets go of the first two once their
// textures hold them; coming back, those draw from their textures at once and none is made again.
TEST_F(RendererArtLoadingTest, APictureLetGoUnderTheBudgetIsDrawnFromItsTextureAndNotMadeAgain) {
    std::atomic<int> made = 0;
    sprites.RegisterProvider("art/", [&](std::string_view name) {
        ++made;
        return std::optional(Solid(name.ends_with("red") ? Red : Green));
    });
    sprites.SetByteBudget(2 * UploadBytes(16));
    Image& first = Icon("art/1/red", {100, 100, 400, 400});
    Image& second = Icon("art/1/green", {600, 100, 400, 400});
    const auto show = [&](const char* screen) {
        first.sprite = {std::string("art/") + screen + "/red"};
        second.sprite = {std::string("art/") + screen + "/green"};
        Draw();
        renderer->FinishPendingArt();
        Draw();
    };
    show("1");
    show("2");
    EXPECT_EQ(made, 4);
    EXPECT_LE(sprites.BytesKept(), 2 * UploadBytes(16));
    EXPECT_EQ(sprites.FindMade("art/1/red"), std::nullopt) << "its texture holds it; the budget does not";

    first.sprite = {"art/1/red"};
    second.sprite = {"art/1/green"};
    Draw();
    EXPECT_EQ(ColorAt({300, 300}), ToRgb(Red));
    EXPECT_EQ(ColorAt({800, 300}), ToRgb(Green));
    EXPECT_EQ(made, 4);
    EXPECT_FALSE(renderer->Survey(scene, DefaultSize).live);
}

// Textures past their byte budget go, the least recently drawn first, never one the last frame drew;
// a screen coming back has its pictures uploaded again.
TEST_F(RendererArtLoadingTest, PastTheTextureBudgetTheLeastRecentlyDrawnTexturesGo) {
    sprites.RegisterProvider(
        "art/", [](std::string_view name) { return std::optional(Solid(name.ends_with("red") ? Red : Green)); });
    renderer->Textures().SetByteBudget(2 * UploadBytes(16));
    Image& first = Icon("art/1/red", {100, 100, 400, 400});
    Image& second = Icon("art/1/green", {600, 100, 400, 400});
    const auto show = [&](const std::string& screen) {
        first.sprite = {"art/" + screen + "/red"};
        second.sprite = {"art/" + screen + "/green"};
        Draw();
        renderer->FinishPendingArt();
        Draw();
    };
    show("1");
    EXPECT_EQ(renderer->Textures().BytesUploaded(), 2 * UploadBytes(16));
    show("2");
    EXPECT_EQ(renderer->Textures().BytesUploaded(), 2 * UploadBytes(16)) << "the first screen's went";
    EXPECT_EQ(ColorAt({300, 300}), ToRgb(Red));
    first.sprite = {"art/1/red"};
    second.sprite = {"art/1/green"};
    show("1");
    EXPECT_EQ(ColorAt({300, 300}), ToRgb(Red)) << "uploaded again from the picture the registry kept";
    EXPECT_EQ(ColorAt({800, 300}), ToRgb(Green));
    EXPECT_EQ(renderer->Textures().BytesUploaded(), 2 * UploadBytes(16));
}
