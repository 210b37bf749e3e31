// The pad's hint row over the real game: shown on the pad's use, and on every page changing nothing
// of what a tap reaches, however it lies over the page's bottom controls.
#include "scene/common/PadHintRow.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/widgets/Button.h"
#include "support/RealGameScene.h"

namespace {

void CollectButtons(platform::GameObject& object, std::vector<platform::GameObject*>& found) {
    if (!object.IsActiveSelf()) return;
    if (const auto* button = object.GetComponent<platform::Button>(); button && button->IsInteractable())
        found.push_back(&object);
    for (size_t i = 0; i < object.ChildCount(); ++i) CollectButtons(*object.Child(i), found);
}

// The paths of the controls a tap reaches in the canvas's bottom third.
std::vector<std::string> TappableAtTheBottom(testsupport::RealGameScene& game) {
    std::vector<platform::GameObject*> buttons;
    CollectButtons(game.scene.Root(), buttons);
    std::vector<std::string> tappable;
    for (platform::GameObject* button : buttons)
        if (button->WorldRect().y < 360 && game.Input().IsTappable(*button)) tappable.push_back(button->Path());
    return tappable;
}

// What a tap would hit at points along the row's band, left to right.
std::vector<platform::GameObject*> HitsAlongTheRow(testsupport::RealGameScene& game) {
    std::vector<platform::GameObject*> hits;
    for (float x = 10; x < 2160; x += 40)
        for (float y : {132.0f, 148.0f, 164.0f}) hits.push_back(game.Input().HitTestCanvas({x, y}));
    return hits;
}

TEST(PadHintRowTest, OnEveryPageATapReachesTheSameBottomControlsWithTheRowShownAsWithout) {
    testsupport::RealGameScene game;
    platform::GameObject* row = game.scene.Find("Canvas/PadHints/Row");
    ASSERT_NE(row, nullptr);
    EXPECT_FALSE(row->IsActiveSelf());
    for (int page = 0; page < 5; ++page) {
        game.Input().QueuePadButton(platform::PadButton::RightShoulder);
        game.Frames();
        ASSERT_TRUE(row->IsActiveInHierarchy()) << "page " << page;
        const std::vector<std::string> shown = TappableAtTheBottom(game);
        const std::vector<platform::GameObject*> shownHits = HitsAlongTheRow(game);
        row->SetActive(false);
        const std::vector<std::string> hidden = TappableAtTheBottom(game);
        EXPECT_EQ(shown, hidden) << "page " << page;
        EXPECT_EQ(shownHits, HitsAlongTheRow(game)) << "page " << page << ": the row takes no tap itself";
        EXPECT_FALSE(shown.empty()) << "page " << page << ": at least the tab bar";
    }
}

TEST(PadHintRowTest, OverTheCaseScreenTheBuyControlIsStillTapped) {
    testsupport::RealGameScene game;
    game.Tap("Canvas/TabBar/Shop");
    game.Tap("Canvas/Pages/Shop/Cases/Case0");
    game.Input().QueuePadButton(platform::PadButton::DpadDown);
    game.Frames();
    ASSERT_TRUE(game.scene.Find("Canvas/PadHints/Row")->IsActiveInHierarchy());
    EXPECT_TRUE(game.Input().IsTappable(*game.scene.Find("Canvas/CaseScreen/Buy")));
}

}  // namespace
