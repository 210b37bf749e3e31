#include "ui/Tooltip.h"

#include <gtest/gtest.h>

#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/PointerInput.h"
#include "platform/widgets/Text.h"
#include "support/FrameStep.h"
#include "ui/TooltipSource.h"

namespace {

using testsupport::FrameStep;
constexpr glm::vec2 Canvas{2160, 1080};

TEST(TooltipTest, ThePanelSitsBesideThePointerAndNeverLeavesTheCanvas) {
    const glm::vec2 size{600, 200};
    struct Case {
        const char* where;
        glm::vec2 pointer;
        glm::vec2 topLeft;
    };
    // The offset from the pointer is 28 across and 36 down. From (500, 600) the corner is (528,
    // 564). At x = 2000 the right side would reach 2628, past 2160, so the panel flips to 2000 -
    // 28 - 600 = 1372. At y = 100 the bottom would be below zero, so the top goes to 100 + 36 +
    // 200 = 336.
    const Case cases[] = {
        {"open space: below and right", {500, 600}, {528, 564}},
        {"near the right edge: to the left", {2000, 600}, {1372, 564}},
        {"near the bottom: above", {500, 100}, {528, 336}},
        {"bottom-right corner: above and left", {2150, 10}, {1522, 246}},
        {"top-left corner", {0, 1080}, {28, 1044}},
    };
    for (const Case& test : cases) {
        const glm::vec2 at = Tooltip::PlaceBeside(test.pointer, size, Canvas);
        EXPECT_EQ(at, test.topLeft) << test.where;
        EXPECT_GE(at.x, 0) << test.where;
        EXPECT_LE(at.x + size.x, Canvas.x) << test.where;
        EXPECT_LE(at.y, Canvas.y) << test.where;
        EXPECT_GE(at.y - size.y, 0) << test.where;
    }
    // A panel wider than the canvas still starts at its left edge.
    EXPECT_EQ(Tooltip::PlaceBeside({1000, 500}, {3000, 200}, Canvas).x, 0);
}

// Two cells side by side, each composing its text from its own name, and a tooltip over them.
struct TooltipScene : ::testing::Test {
    platform::Scene scene;
    platform::PointerInput& input = scene.AddSystem<platform::PointerInput>(scene);
    // Cell uses the scene during member initialisation, which works only because the scene is
    // declared above. The cells' centres end up at (680, 540) and (1480, 540) on the canvas.
    platform::GameObject& first = Cell("7", {-400, 0});
    platform::GameObject& second = Cell("9", {400, 0});
    platform::GameObject& holder = scene.CreateObject("Tooltip");
    platform::GameObject& panel = holder.AddChild("Panel");
    platform::Text& label = panel.AddChild("Text").AddComponent<platform::Text>();
    // The component sits on the holder and not on the panel, so hiding the panel leaves the
    // component's own object active.
    Tooltip& tooltip = holder.AddComponent<Tooltip>();

    platform::GameObject& Cell(const char* name, glm::vec2 at) {
        platform::GameObject& cell = scene.CreateObject(name);
        cell.rect = platform::RectLayout::Centered(at, {300, 300});
        cell.AddComponent<platform::Image>();
        cell.AddChild("Icon").AddComponent<platform::Image>();
        cell.AddComponent<TooltipSource>().text = [](const platform::GameObject& shown) {
            return shown.Name() == "9" ? std::string() : "Entry " + shown.Name() + "\nSecond line";
        };
        return cell;
    }
    void SetUp() override {
        holder.rect = platform::RectLayout::Stretch();
        tooltip.panel = &panel;
        tooltip.label = &label;
        panel.SetActive(false);
        scene.Load();
        scene.Frame(FrameStep);
    }
    void RunFor(double seconds) {
        for (int i = 0; i < static_cast<int>(seconds * 60 + 0.5); ++i) scene.Frame(FrameStep);
    }
};

TEST_F(TooltipScene, ShowsAfterAShortRestAndHidesOnLeaveAndOnPress) {
    input.QueuePointerMove({680, 540});
    RunFor(0.3);
    EXPECT_FALSE(panel.IsActiveSelf()) << "not before the rest";
    RunFor(0.3);
    ASSERT_TRUE(panel.IsActiveSelf());
    EXPECT_EQ(label.text, "Entry 7\nSecond line");
    EXPECT_EQ(panel.rect.sizeDelta.y, 2 * tooltip.lineHeight + 2 * tooltip.padding);
    EXPECT_EQ(panel.rect.sizeDelta.x, tooltip.WidthFor(label.PlainText(), label.fontSize));
    const platform::Rect shown = panel.WorldRect();
    EXPECT_NEAR(shown.x, 680 + Tooltip::Offset.x, 1e-3);
    EXPECT_NEAR(shown.y + shown.height, 540 - Tooltip::Offset.y, 1e-3);

    input.QueuePointerMove({1080, 900});  // off every cell
    scene.Frame(FrameStep);
    EXPECT_FALSE(panel.IsActiveSelf());

    input.QueuePointerMove({680, 540});
    RunFor(0.6);
    ASSERT_TRUE(panel.IsActiveSelf());
    input.QueuePointerDown({680, 540});
    input.QueuePointerUp({680, 540});
    scene.Frame(FrameStep);
    EXPECT_FALSE(panel.IsActiveSelf());
    RunFor(1);
    EXPECT_FALSE(panel.IsActiveSelf()) << "a pressed cell stays quiet until the pointer moves on";

    input.QueuePointerMove({1480, 540});  // the cell whose text is empty
    RunFor(1);
    EXPECT_FALSE(panel.IsActiveSelf());
    input.QueuePointerMove({680, 560});
    RunFor(0.6);
    EXPECT_TRUE(panel.IsActiveSelf()) << "back on the first cell after another";
}

TEST(TooltipWidthTest, ThePanelFitsItsLongestLineWithinItsBounds) {
    Tooltip tooltip;
    tooltip.padding = 10;
    tooltip.minWidth = 100;
    tooltip.maxWidth = 500;
    // The expected width of a glyph is 0.58 of the font size, so 11.6 at size 20. The longest line
    // has 16 characters, giving 16 * 11.6 + 20 = 205.6 with padding on both sides, which is inside
    // the bounds.
    const float perGlyph = 0.58f * 20;
    EXPECT_FLOAT_EQ(tooltip.WidthFor("short\nthe longest line\nmid", 20), 16 * perGlyph + 20);
    // Also 16 characters, but 30 bytes in UTF-8; counting bytes would give 368, which the bounds
    // would not mask.
    EXPECT_FLOAT_EQ(tooltip.WidthFor("Ёжик Ёжикович Ёж", 20), 16 * perGlyph + 20) << "characters, not bytes";
    // 11.6 + 20 is below the minimum, so the width is raised to 100; the 200 glyphs on the next
    // line would need 2340 and are cut to 500.
    EXPECT_FLOAT_EQ(tooltip.WidthFor("a", 20), 100);
    EXPECT_FLOAT_EQ(tooltip.WidthFor(std::string(200, 'x'), 20), 500);
    EXPECT_FLOAT_EQ(tooltip.WidthFor("", 20), 100);
}

}  // namespace
