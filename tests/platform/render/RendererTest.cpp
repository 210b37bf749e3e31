#include "platform/render/Renderer.h"

#include <gtest/gtest.h>

#include <vector>

#include <epoxy/gl.h>

#include <algorithm>
#include <functional>

#include "RenderScene.h"
#include "platform/render/IRenderPass.h"
#include "platform/widgets/Camera.h"
#include "platform/widgets/CanvasGroup.h"
#include "platform/widgets/RectMask.h"
#include "platform/widgets/TintGroup.h"

using namespace platform;
using rendertest::Near;
using rendertest::Rgb;
using rendertest::ToRgb;

namespace {

using rendertest::Blue;
using rendertest::Red;

}  // namespace

class RendererTest : public rendertest::RenderScene {};

TEST_F(RendererTest, AnImageShowsItsTintAtItsCentre) {
    // The panel spans 400..900 by 200 units up from 300, so (650, 400) is its centre. The two
    // background probes sit 10 units beyond the left and top edges, which catches a rectangle that
    // is shifted or too large.
    Panel(canvas, "Panel", {400, 300, 500, 200}, Red);
    Draw();
    EXPECT_EQ(ColorAt({650, 400}), (Rgb{220, 40, 30}));
    EXPECT_EQ(ColorAt({390, 400}), Background());
    EXPECT_EQ(ColorAt({650, 510}), Background());
}

TEST_F(RendererTest, ABorderLinesTheInsideOfTheImagesEdge) {
    GameObject& panel = Panel(canvas, "Panel", {400, 300, 500, 200}, Red);
    auto& image = *panel.GetComponent<Image>();
    image.borderWidth = 6;
    image.borderColor = Blue;
    Draw();
    EXPECT_EQ(ColorAt({650, 400}), (Rgb{220, 40, 30}));
    EXPECT_TRUE(rendertest::Near(ColorAt({402, 400}), Rgb{30, 60, 220}, 4)) << ColorAt({402, 400});
    EXPECT_TRUE(rendertest::Near(ColorAt({650, 497}), Rgb{30, 60, 220}, 4)) << ColorAt({650, 497});
    EXPECT_EQ(ColorAt({390, 400}), Background());
}

// A control's hover or disabled look: the tint multiplies into its own picture, its children's and
// its label's, and stops at its subtree; the colours the game set stay as they were.
TEST_F(RendererTest, ATintGroupMultipliesTheColoursOfItsWholeSubtree) {
    GameObject& control = Panel(canvas, "Control", {100, 100, 600, 400}, Color::FromBytes(100, 100, 100));
    Panel(control, "Inner", {50, 50, 200, 200}, Color::FromBytes(200, 100, 40));
    Label(control, "Label", {300, 50, 280, 300}, "HH", 200, Color::White());
    Panel(canvas, "Beside", {800, 100, 300, 300}, Color::FromBytes(100, 100, 100));
    control.AddComponent<TintGroup>().tint = {0.5f, 0.5f, 0.5f, 1};
    Draw();
    EXPECT_TRUE(Near(ColorAt({120, 450}), Rgb{50, 50, 50})) << ColorAt({120, 450});
    EXPECT_TRUE(Near(ColorAt({250, 250}), Rgb{100, 50, 20})) << ColorAt({250, 250});
    EXPECT_EQ(Count({400, 150, 280, 300}, Region::Inside, [](const Rgb& c) { return c.r > 200; }), 0)
        << "the white label is drawn at half brightness";
    EXPECT_GT(Count({400, 150, 280, 300}, Region::Inside,
                    [](const Rgb& c) {
                        return Near(c, Rgb{128, 128, 128}, 3);
                    }),
              0);
    EXPECT_EQ(ColorAt({950, 250}), (Rgb{100, 100, 100})) << "a sibling is not tinted";
    EXPECT_EQ(control.GetComponent<Image>()->color, Color::FromBytes(100, 100, 100));
    // Above 1 brightens (hover), clamped at white.
    control.GetComponent<TintGroup>()->tint = {1.5f, 1.5f, 1.5f, 1};
    Draw();
    EXPECT_TRUE(Near(ColorAt({120, 450}), Rgb{150, 150, 150})) << ColorAt({120, 450});
    EXPECT_TRUE(Near(ColorAt({250, 250}), Rgb{255, 150, 60})) << ColorAt({250, 250});
}

TEST_F(RendererTest, InactiveObjectsAndTheirChildrenAreNotDrawn) {
    GameObject& hidden = Panel(canvas, "Hidden", {100, 100, 400, 400}, Red);
    // The child covers 200..300 on the canvas, inside the parent's 100..500. It stays active
    // itself, so its absence from the first frame can come only from the parent being inactive.
    Panel(hidden, "Child", {100, 100, 100, 100}, Blue);
    hidden.SetActive(false);
    Draw();
    EXPECT_EQ(ColorAt({300, 300}), Background());
    EXPECT_EQ(ColorAt({250, 250}), Background());
    // Reactivating the parent must bring the child back without touching it. The parent is now
    // probed at (400, 400), clear of the child.
    hidden.SetActive(true);
    Draw();
    EXPECT_EQ(ColorAt({400, 400}), ToRgb(Red));
    EXPECT_EQ(ColorAt({250, 250}), ToRgb(Blue));
}

TEST_F(RendererTest, ADisabledImageIsNotDrawn) {
    GameObject& panel = Panel(canvas, "Panel", {100, 100, 400, 400}, Red);
    panel.GetComponent<Image>()->SetEnabled(false);
    Draw();
    EXPECT_EQ(ColorAt({300, 300}), Background());
}

TEST_F(RendererTest, ACanvasGroupAtAlphaZeroDrawsNothingBelowIt) {
    GameObject& page = canvas.AddChild("Page");
    page.rect = RectLayout::Stretch();
    // The group sits on a page without a picture of its own, so its alpha has to reach both the
    // image and the text below it. The count covers the whole canvas, and one faint pixel is
    // enough to fail.
    auto& group = page.AddComponent<CanvasGroup>();
    group.alpha = 0;
    Panel(page, "Panel", {100, 100, 400, 400}, Red);
    Label(page, "Label", {600, 100, 600, 200}, "Hidden text", 60, Color::White());
    Draw();
    EXPECT_EQ(Count({0, 0, 2160, 1080}, Region::Inside, [&](const Rgb& c) { return c != Background(); }), 0);
}

TEST_F(RendererTest, CanvasGroupAlphaMultipliesDownTheTree) {
    GameObject& outer = canvas.AddChild("Outer");
    outer.rect = RectLayout::Stretch();
    outer.AddComponent<CanvasGroup>().alpha = 0.5f;
    GameObject& inner = outer.AddChild("Inner");
    inner.rect = RectLayout::Stretch();
    inner.AddComponent<CanvasGroup>().alpha = 0.5f;
    Panel(inner, "Panel", {100, 100, 400, 400}, Color::White());
    Draw();
    // A quarter of white over the background.
    const Rgb background = Background();
    // The two groups give 0.5 * 0.5 = 0.25, so each channel moves a quarter of the way from the
    // background to 255. A background channel of 55, for instance, would become 55 + 200 / 4 =
    // 105. If only the nearer group counted, the result would be half way instead.
    const Rgb expected{background.r + (255 - background.r) / 4, background.g + (255 - background.g) / 4,
                       background.b + (255 - background.b) / 4};
    EXPECT_TRUE(Near(ColorAt({300, 300}), expected)) << ColorAt({300, 300});
}

TEST_F(RendererTest, LaterSiblingsAndChildrenDrawOnTop) {
    // First covers 100..500 and Second 300..700, so they overlap at (400, 400), where the later
    // sibling must win. The child is added after Second, but it lies in First's corner at 100..200
    // and only has to cover its own parent.
    GameObject& first = Panel(canvas, "First", {100, 100, 400, 400}, Red);
    Panel(canvas, "Second", {300, 300, 400, 400}, Blue);
    Panel(first, "Child", {0, 0, 100, 100}, Color::White());
    Draw();
    EXPECT_EQ(ColorAt({400, 400}), ToRgb(Blue));
    EXPECT_EQ(ColorAt({200, 200}), ToRgb(Red));
    EXPECT_EQ(ColorAt({150, 150}), (Rgb{255, 255, 255}));
}

// A non-2:1 window keeps the canvas whole and centred, with bars on the spare sides.
struct LetterboxCase {
    // The window and canvasPixelSize are in pixels. The margin is the bar on one side only, so the
    // window equals canvasPixelSize plus twice the margin on each axis.
    glm::ivec2 window;
    glm::vec2 canvasPixelSize;
    glm::vec2 margin;
};

class RendererLetterboxTest : public RendererTest, public ::testing::WithParamInterface<LetterboxCase> {};

TEST_P(RendererLetterboxTest, CanvasIsFittedAndCentred) {
    const LetterboxCase& test = GetParam();
    // Full is added before Corner so that the blue panel is drawn over it. Blue then marks the
    // canvas's low corner and red the rest, which lets single pixels show where the canvas begins
    // and ends.
    GameObject& full = canvas.AddChild("Full");
    full.rect = RectLayout::Stretch();
    full.AddComponent<Image>().color = Red;
    Panel(canvas, "Corner", {0, 0, 216, 108}, Blue);
    Draw(test.window);
    // A frame of another width would make the pixel probes below meaningless, so the test stops
    // here instead of reporting a string of colour errors.
    ASSERT_EQ(frame.width, test.window.x);
    EXPECT_NEAR(renderer->Fit().margin.x, test.margin.x, 0.01);
    EXPECT_NEAR(renderer->Fit().margin.y, test.margin.y, 0.01);
    const glm::vec2 low = test.margin;
    const glm::vec2 high = test.margin + test.canvasPixelSize;
    // Just inside each corner of the canvas area: the canvas; just outside: the bar.
    EXPECT_EQ(PixelAt(static_cast<int>(low.x) + 1, static_cast<int>(low.y) + 1), ToRgb(Blue));
    // The high edge is exclusive, so the last canvas pixel is at high - 1. Stepping back 2 keeps
    // the probe one pixel clear of a blended edge.
    EXPECT_EQ(PixelAt(static_cast<int>(high.x) - 2, static_cast<int>(high.y) - 2), ToRgb(Red));
    // The corner panel covers a tenth of the canvas each way.
    const glm::vec2 cornerEdge = low + test.canvasPixelSize * 0.1f;
    // In the 1200 by 900 window the canvas starts at (0, 150) and is 1200 by 600, so the corner
    // panel ends at pixel (120, 210). The probes at (118, 208) and (122, 212) straddle that point.
    EXPECT_EQ(PixelAt(static_cast<int>(cornerEdge.x) - 2, static_cast<int>(cornerEdge.y) - 2), ToRgb(Blue));
    EXPECT_EQ(PixelAt(static_cast<int>(cornerEdge.x) + 2, static_cast<int>(cornerEdge.y) + 2), ToRgb(Red));
    // A picture spanning the whole canvas goes on into the bars, to the window's edges...
    if (test.margin.y >= 2) {
        // Bars thinner than two pixels have no pixel to probe, and the case with a zero margin
        // skips these checks altogether. The middle of the window is used because the blue corner
        // panel does not reach it.
        EXPECT_EQ(PixelAt(test.window.x / 2, static_cast<int>(low.y) - 2), ToRgb(Red));
    }
    if (test.margin.x >= 2) {
        EXPECT_EQ(PixelAt(static_cast<int>(low.x) - 2, test.window.y / 2), ToRgb(Red));
    }
    // ...while one that only touches the canvas's corner stays inside it, and the bars stay empty.
    full.SetActive(false);
    // With the full picture gone, the next probes lie right beside the blue panel's outer edges.
    // Black there shows both that the panel did not spread and that the bar was cleared again
    // after the red of the previous frame.
    Draw(test.window);
    if (test.margin.y >= 2) {
        EXPECT_EQ(PixelAt(static_cast<int>(low.x) + 1, static_cast<int>(low.y) - 2), (Rgb{0, 0, 0}));
    }
    if (test.margin.x >= 2) {
        EXPECT_EQ(PixelAt(static_cast<int>(low.x) - 2, static_cast<int>(low.y) + 1), (Rgb{0, 0, 0}));
    }
}

// The sizes cover an exact fit, bars above and below, and bars at the sides. For 1800 by 600 the
// height limits the scale: 600 / 1080 of 2160 is 1200 pixels, leaving 600 spare, or 300 on each
// side.
INSTANTIATE_TEST_SUITE_P(Sizes, RendererLetterboxTest,
                         ::testing::Values(LetterboxCase{{1440, 720}, {1440, 720}, {0, 0}},
                                           LetterboxCase{{1200, 900}, {1200, 600}, {0, 150}},
                                           LetterboxCase{{1800, 600}, {1200, 600}, {300, 0}},
                                           LetterboxCase{{1000, 1000}, {1000, 500}, {0, 250}}));

TEST_F(RendererTest, RoundedCornersLeaveTheCornerEmpty) {
    GameObject& panel = Panel(canvas, "Panel", {400, 200, 600, 400}, Red);
    // The lower left arc is centred at (520, 320). The probe at (405, 205) is 115 units away on
    // both axes, about 163 in a straight line, which is beyond the radius of 120 and so outside
    // the shape. The probe at (995, 595) mirrors it in the opposite corner.
    panel.GetComponent<Image>()->cornerRadius = 120;
    Draw();
    EXPECT_EQ(ColorAt({405, 205}), Background());
    EXPECT_EQ(ColorAt({995, 595}), Background());
    EXPECT_EQ(ColorAt({700, 400}), ToRgb(Red));
    // Edge midpoints are untouched by the corners.
    EXPECT_EQ(ColorAt({403, 400}), ToRgb(Red));
    EXPECT_EQ(ColorAt({700, 597}), ToRgb(Red));
}

TEST_F(RendererTest, FillAmountDrawsOnlyThatFraction) {
    struct Case {
        ImageFill fill;
        glm::vec2 filledPoint;
        glm::vec2 emptyPoint;
    };
    // The panel spans 400..800 by 200..600; 0.25 filled.
    const Case cases[] = {{ImageFill::Horizontal, {450, 400}, {550, 400}},
                          {ImageFill::Vertical, {600, 250}, {600, 350}},
                          {ImageFill::Radial, {650, 550}, {450, 550}}};
    for (const Case& test : cases) {
        GameObject& panel = Panel(canvas, "Bar", {400, 200, 400, 400}, Red);
        auto* image = panel.GetComponent<Image>();
        image->fill = test.fill;
        image->SetFillAmount(0.25f);
        Draw();
        EXPECT_EQ(ColorAt(test.filledPoint), ToRgb(Red)) << static_cast<int>(test.fill);
        EXPECT_EQ(ColorAt(test.emptyPoint), Background()) << static_cast<int>(test.fill);
        // The bars share one rectangle, so an earlier one must be hidden before the next is
        // judged. The horizontal bar, for example, would paint (450, 550), which has to be empty
        // in the radial case.
        panel.SetActive(false);
    }
}

TEST_F(RendererTest, RectMaskClipsItsSubtree) {
    GameObject& viewport = canvas.AddChild("Viewport");
    viewport.rect = testsupport::BottomLeftRect(400, 400, 400, 200);
    viewport.AddComponent<RectMask>();
    Panel(viewport, "Content", {-200, -200, 800, 600}, Red);
    Panel(canvas, "After", {900, 400, 100, 100}, Blue);
    Draw();
    EXPECT_EQ(ColorAt({600, 500}), ToRgb(Red));
    EXPECT_EQ(ColorAt({300, 500}), Background());
    EXPECT_EQ(ColorAt({600, 650}), Background());
    // The clip ends with the masked subtree.
    EXPECT_EQ(ColorAt({950, 450}), ToRgb(Blue));
}

TEST_F(RendererTest, ImagesWhollyOutsideTheClipAreNotDrawnNorTheirPicturesMade) {
    std::vector<std::string> made;
    sprites.RegisterProvider("test/", [&](std::string_view name) {
        made.emplace_back(name);
        PixelImage white(4, 4);
        std::fill(white.rgba.begin(), white.rgba.end(), 255);
        return std::optional<PixelImage>(std::move(white));
    });
    GameObject& list = canvas.AddChild("List");
    list.rect = testsupport::BottomLeftRect(400, 400, 400, 200);
    list.AddComponent<RectMask>();
    // A row in view, one half in view and one far below the mask, as in a scrolled list.
    Panel(list, "Shown", {0, 100, 400, 100}, Blue).GetComponent<Image>()->sprite = {"test/shown"};
    Panel(list, "Half", {0, -50, 400, 100}, Blue).GetComponent<Image>()->sprite = {"test/half"};
    Panel(list, "Below", {0, -600, 400, 100}, Blue).GetComponent<Image>()->sprite = {"test/below"};
    Draw();
    EXPECT_EQ(made, (std::vector<std::string>{"test/shown", "test/half"}));
    EXPECT_EQ(ColorAt({600, 420}), ToRgb(Blue));
}

TEST_F(RendererTest, SpritesComeFromTheRegistryAndTakeTheTint) {
    int made = 0;
    sprites.RegisterProvider("test/", [&](std::string_view) {
        ++made;
        PixelImage white(4, 4);
        std::fill(white.rgba.begin(), white.rgba.end(), 255);
        return std::optional<PixelImage>(std::move(white));
    });
    GameObject& icon = Panel(canvas, "Icon", {100, 100, 200, 200}, Blue);
    icon.GetComponent<Image>()->sprite = {"test/white"};
    Draw();
    // The second frame must find the picture made for the first one, so the provider's counter
    // stays at 1. White multiplied by the tint gives exactly the tint, which allows an exact
    // comparison.
    Draw();
    EXPECT_EQ(ColorAt({200, 200}), ToRgb(Blue));
    EXPECT_EQ(made, 1);
}

TEST_F(RendererTest, PreserveAspectFitsTheSpriteInsideItsRect) {
    // The lambda is called on the spot, so the finished 4 by 2 image is what gets registered, not
    // a provider that makes it later.
    sprites.Add("wide", [] {
        PixelImage wide(4, 2);
        std::fill(wide.rgba.begin(), wide.rgba.end(), 255);
        return wide;
    }());
    GameObject& icon = Panel(canvas, "Icon", {100, 100, 400, 400}, Red);
    auto* image = icon.GetComponent<Image>();
    image->sprite = {"wide"};
    image->preserveAspect = true;
    Draw();
    EXPECT_EQ(ColorAt({300, 300}), ToRgb(Red));
    EXPECT_EQ(ColorAt({300, 180}), Background());  // the 2:1 sprite spans 200..400 vertically
    EXPECT_EQ(ColorAt({300, 420}), Background());
}

TEST_F(RendererTest, AnUnknownSpriteDrawsATintedPanelWithARim) {
    GameObject& icon = Panel(canvas, "Icon", {100, 100, 400, 400}, Color::White());
    icon.GetComponent<Image>()->sprite = {"nobody/makes/this"};
    Draw();
    const Rgb inside = ColorAt({300, 300});
    // The probe is half a unit inside the left edge, because the rim is too thin to hit reliably
    // from further in.
    const Rgb rim = ColorAt({100.5f, 300});
    EXPECT_NE(inside, Background());
    EXPECT_NE(inside, (Rgb{255, 255, 255}));
    // Comparing channel sums asks only for a rim brighter than the inside, so the exact
    // placeholder shades can change without breaking the test.
    EXPECT_GT(rim.r + rim.g + rim.b, inside.r + inside.g + inside.b);
}

TEST_F(RendererTest, ReadPixelsReturnsRowsTopDown) {
    // The panel reaches from y = 980 to the canvas top at 1080. Canvas y grows upwards while image
    // rows count downwards, so row 5 of the frame must fall inside it; rows in the other order
    // would give the background.
    Panel(canvas, "TopLeft", {0, 980, 100, 100}, Red);
    Draw();
    const uint8_t* first = frame.Pixel(5, 5);
    EXPECT_EQ((Rgb{first[0], first[1], first[2]}), ToRgb(Red));
    EXPECT_EQ(first[3], 255);
}

TEST_F(RendererTest, ActiveCamerasGetTheCanvasPixelSize) {
    GameObject& cameraObject = canvas.AddChild("Main Camera");
    auto& camera = cameraObject.AddComponent<Camera>();
    // The window is 900 pixels high, but the fitted canvas takes only 600 of them. A camera given
    // the window's size would render with the wrong aspect ratio.
    Draw({1200, 900});
    EXPECT_EQ(camera.pixelWidth, 1200);
    EXPECT_EQ(camera.pixelHeight, 600);
}

namespace {

// Carries no data and only marks an object, so that the pass below can recognise it by type.
struct ModelHolder : ComponentOf<ModelHolder> {};

// Stands in for a 3D pass: paints its object's rectangle with a clear and leaves GL state changed.
class ClearPass : public IRenderPass {
public:
    int frames = 0;
    int draws = 0;
    void BeginFrame(const RenderContext&) override { ++frames; }
    bool Handles(const Component& component) const override { return dynamic_cast<const ModelHolder*>(&component); }
    void Draw(Component& component, const RenderContext& context) override {
        ++draws;
        // The world rectangle is in canvas units and glScissor wants pixels, so the frame's fit
        // converts it. The clear is confined to this area only while the scissor test is enabled,
        // which this method leaves to its caller.
        const Rect area = context.fit.ToPixels(component.Object().WorldRect());
        glScissor(static_cast<GLint>(area.x), static_cast<GLint>(area.y), static_cast<GLsizei>(area.width),
                  static_cast<GLsizei>(area.height));
        glClearColor(0, 1, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT);
        // Clearing needs neither a program nor blending. Both are switched off so that a renderer
        // which fails to restore its state would draw the next panel wrongly.
        glUseProgram(0);
        glDisable(GL_BLEND);
    }
};

// A ClearPass on the renderer and a "Model" of its kind at (100, 100), 400 square.
ClearPass& AddPassWithAModel(Renderer& renderer, GameObject& canvas) {
    auto pass = std::make_unique<ClearPass>();
    ClearPass& added = *pass;
    renderer.AddPass(std::move(pass));
    GameObject& model = canvas.AddChild("Model");
    model.rect = testsupport::BottomLeftRect(100, 100, 400, 400);
    model.AddComponent<ModelHolder>();
    return added;
}

}  // namespace

namespace {

// A pass with `slices` warm-up slices to give, noting the frame (as its BeginFrame counts them)
// each was asked in.
class WarmingPass : public IRenderPass {
public:
    explicit WarmingPass(int slices) : slices(slices) {}
    int frames = 0;
    std::vector<int> slicesAskedIn;
    bool WarmUpStep() override {
        if (slices == 0) return false;
        --slices;
        slicesAskedIn.push_back(frames + 1);
        return true;
    }
    void BeginFrame(const RenderContext&) override { ++frames; }
    bool Handles(const Component&) const override { return false; }
    void Draw(Component&, const RenderContext&) override {}

private:
    int slices;
};

}  // namespace

// The first frame, which the player waits for at start, warms nothing; after it one slice a frame
// goes, the passes' in turn, until none has any left.
TEST_F(RendererTest, WarmUpSlicesGoOneAFrameAfterTheFirstFrame) {
    auto first = std::make_unique<WarmingPass>(2);
    auto second = std::make_unique<WarmingPass>(1);
    WarmingPass& firstPass = *first;
    WarmingPass& secondPass = *second;
    renderer->AddPass(std::move(first));
    renderer->AddPass(std::move(second));
    for (int frame = 0; frame < 6; ++frame) Draw();
    EXPECT_EQ(firstPass.slicesAskedIn, (std::vector<int>{2, 3}));
    EXPECT_EQ(secondPass.slicesAskedIn, (std::vector<int>{4}));
}

// A window that skips unchanged frames still draws until the warm-up is done: the first frame, one
// frame a slice, and the one that finds nothing left.
TEST_F(RendererTest, TheSurveyStaysLiveUntilAFrameFindsNoWarmUpLeft) {
    renderer->AddPass(std::make_unique<WarmingPass>(2));
    int drawn = 0;
    while (renderer->Survey(scene, DefaultSize).live && drawn < 10) {
        Draw();
        ++drawn;
    }
    EXPECT_EQ(drawn, 4);
}

TEST_F(RendererTest, APassDrawsAtItsPlaceInTheTree) {
    ClearPass& clearPass = AddPassWithAModel(*renderer, canvas);
    Panel(canvas, "Over", {300, 300, 400, 400}, Red);
    Draw();
    EXPECT_EQ(clearPass.frames, 1);
    EXPECT_EQ(clearPass.draws, 1);
    EXPECT_EQ(ColorAt({200, 200}), (Rgb{0, 255, 0}));
    // The panel after it draws on top, with the renderer's own state back.
    EXPECT_EQ(ColorAt({400, 400}), ToRgb(Red));
    EXPECT_EQ(ColorAt({600, 600}), ToRgb(Red));
}

// The survey sums up what a frame would show: the same for a still scene frame after frame, and
// different after any change a player would see; nothing is drawn for it.
TEST_F(RendererTest, TheSurveyIsTheSameForAStillSceneAndMovesWithEveryVisibleChange) {
    GameObject& panel = Panel(canvas, "Panel", {100, 100, 400, 400}, Red);
    GameObject& masked = Panel(canvas, "Masked", {600, 100, 400, 400}, Red);
    masked.AddComponent<RectMask>();
    Panel(masked, "Inside", {0, 0, 800, 800}, Red);
    Text& label = Label(canvas, "Label", {1100, 100, 600, 100}, "Gold 100", 40, Color::White());
    Draw();
    const FrameSurvey still = renderer->Survey(scene, DefaultSize);
    EXPECT_FALSE(still.live);
    EXPECT_EQ(renderer->Survey(scene, DefaultSize), still);
    EXPECT_EQ(ColorAt({1500, 800}), Background()) << "a survey draws nothing";

    struct Change {
        const char* what;
        std::function<void()> make;
        std::function<void()> undo;
    };
    Image& image = *panel.GetComponent<Image>();
    const Change changes[] = {
        {"a colour", [&] { image.color = Color::White(); }, [&] { image.color = Red; }},
        {"a fill", [&] { image.SetFillAmount(0.5f); }, [&] { image.SetFillAmount(1); }},
        {"a corner", [&] { image.cornerRadius = 12; }, [&] { image.cornerRadius = 0; }},
        {"a place", [&] { panel.rect = testsupport::BottomLeftRect(110, 100, 400, 400); },
         [&] { panel.rect = testsupport::BottomLeftRect(100, 100, 400, 400); }},
        {"hidden", [&] { panel.SetActive(false); }, [&] { panel.SetActive(true); }},
        {"a mask's size", [&] { masked.rect = testsupport::BottomLeftRect(600, 100, 300, 400); },
         [&] { masked.rect = testsupport::BottomLeftRect(600, 100, 400, 400); }},
        {"a text", [&] { label.text = "Gold 101"; }, [&] { label.text = "Gold 100"; }},
        {"a caret", [&] { label.caret = true; }, [&] { label.caret = false; }},
        {"a text colour", [&] { label.color = Red; }, [&] { label.color = Color::White(); }},
    };
    for (const Change& change : changes) {
        change.make();
        EXPECT_NE(renderer->Survey(scene, DefaultSize), still) << change.what;
        change.undo();
        EXPECT_EQ(renderer->Survey(scene, DefaultSize), still) << change.what << " undone";
    }
    EXPECT_NE(renderer->Survey(scene, {1280, 720}), still) << "another window size";
}

TEST_F(RendererTest, ASurveyIsLiveWhileAPassDrawsOrAPictureIsOnItsWay) {
    ClearPass& clearPass = AddPassWithAModel(*renderer, canvas);
    // Past the first frame and the one that finds no warm-up left, which are live in any case.
    Draw();
    Draw();
    const int drawsBefore = clearPass.draws;
    EXPECT_TRUE(renderer->Survey(scene, DefaultSize).live) << "a pass's models are drawn every frame";
    EXPECT_EQ(clearPass.draws, drawsBefore) << "the survey draws none";
    canvas.ChildNamed("Model")->SetActive(false);
    EXPECT_FALSE(renderer->Survey(scene, DefaultSize).live);

    int made = 0;
    sprites.RegisterProvider("art/", [&](std::string_view) {
        ++made;
        PixelImage picture(4, 4);
        std::fill(picture.rgba.begin(), picture.rgba.end(), 255);
        return std::optional(picture);
    });
    GameObject& icon = Panel(canvas, "Icon", {600, 100, 400, 400}, Color::White());
    icon.GetComponent<Image>()->sprite = {"art/icon"};
    EXPECT_TRUE(renderer->Survey(scene, DefaultSize).live) << "not drawn yet";
    EXPECT_EQ(made, 0) << "the survey asks for no picture";
    Draw();
    const FrameSurvey drawn = renderer->Survey(scene, DefaultSize);
    EXPECT_FALSE(drawn.live);
    EXPECT_EQ(made, 1);
    icon.GetComponent<Image>()->sprite = {"nobody/makes/this"};
    Draw();
    EXPECT_FALSE(renderer->Survey(scene, DefaultSize).live) << "a name nothing makes is not on its way";
}
