#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "cases/CaseLogic.h"
#include "catalogue/mainDB.h"
#include "inventory/InventoryEngine.h"
#include "overview/ItemOverview.h"
#include "platform/core/GameObject.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/CanvasGroup.h"
#include "platform/widgets/RectMask.h"
#include "platform/widgets/RecyclingListView.h"
#include "platform/widgets/Text.h"
#include "support/RealGameScene.h"
#include "ui/InterfaceScaleOption.h"
#include "ui/InterfaceScalePreference.h"
#include "ui/Scroll.h"

namespace {

constexpr float Slack = 1;

bool IsShown(const platform::GameObject& object) {
    if (!object.IsActiveSelf()) return false;
    const auto* group = object.GetComponent<platform::CanvasGroup>();
    return !group || !group->IsEnabled() || group->alpha > 0;
}

bool Inside(const platform::Rect& inner, const platform::Rect& outer) {
    return inner.x >= outer.x - Slack && inner.y >= outer.y - Slack &&
           inner.x + inner.width <= outer.x + outer.width + Slack &&
           inner.y + inner.height <= outer.y + outer.height + Slack;
}

// A list scrolls up and down: what it holds must still fit across it.
bool InsideAcross(const platform::Rect& inner, const platform::Rect& outer) {
    return inner.x >= outer.x - Slack && inner.x + inner.width <= outer.x + outer.width + Slack;
}

bool Overlap(const platform::Rect& a, const platform::Rect& b) {
    const float width = std::min(a.x + a.width, b.x + b.width) - std::max(a.x, b.x);
    const float height = std::min(a.y + a.height, b.y + b.height) - std::max(a.y, b.y);
    return width > Slack && height > Slack;
}

bool HasText(const platform::GameObject& object) {
    const auto* label = object.GetComponent<platform::Text>();
    return label && !label->text.empty();
}

bool IsControl(const platform::GameObject& object) {
    return object.GetComponent<platform::Button>() || HasText(object);
}

// A control, or a box that shows a text of its own (a balance): what must not lie on another such.
bool IsBox(const platform::GameObject& object) {
    if (object.GetComponent<platform::Button>()) return true;
    for (size_t i = 0; i < object.ChildCount(); ++i)
        if (const platform::GameObject* child = object.Child(i); child && IsShown(*child) && HasText(*child))
            return true;
    return false;
}

// What a player would see wrong: a control or label reaching past the canvas, two controls or
// labelled boxes side by side on top of each other. A list's cells are judged by their list's mask, which scrolls them
// out.
// Beneath a mask that is no vertical list nothing is judged across.
const platform::Rect Unjudged{-1e9f, -1e9f, 2e9f, 2e9f};

void CollectFaults(const platform::GameObject& object, const platform::Rect& canvas, const platform::Rect* mask,
                   std::vector<std::string>& faults) {
    if (!IsShown(object)) return;
    const bool isMask = object.GetComponent<platform::RectMask>() != nullptr;
    if ((isMask || IsControl(object)) && !mask && !Inside(object.WorldRect(), canvas))
        faults.push_back(object.Path() + " reaches past the canvas");
    if (IsControl(object) && mask && !InsideAcross(object.WorldRect(), *mask))
        faults.push_back(object.Path() + " reaches past the side of its list");
    // Only a list that scrolls up and down holds its rows across; a strip under a mask runs sideways.
    const bool scrollsUpAndDown = object.GetComponent<platform::RecyclingListView>() || object.GetComponent<Scroll>();
    const platform::Rect ownMask = object.WorldRect();
    if (isMask) mask = scrollsUpAndDown ? &ownMask : &Unjudged;
    std::vector<const platform::GameObject*> controls;
    for (size_t i = 0; i < object.ChildCount(); ++i) {
        const platform::GameObject* child = object.Child(i);
        if (!child) continue;
        CollectFaults(*child, canvas, mask, faults);
        if (IsShown(*child) && IsBox(*child)) controls.push_back(child);
    }
    // The canvas's own children are layers, one over another by design.
    const bool isCanvas = object.Parent() && !object.Parent()->Parent();
    if (isCanvas) return;
    for (size_t a = 0; a < controls.size(); ++a)
        for (size_t b = a + 1; b < controls.size(); ++b)
            if (Overlap(controls[a]->WorldRect(), controls[b]->WorldRect()))
                faults.push_back(controls[a]->Path() + " overlaps " + controls[b]->Name());
}

struct Window {
    glm::vec2 pixels;
    int percent;
};

std::string Describe(const Window& window) {
    return std::to_string(static_cast<int>(window.pixels.x)) + "x" + std::to_string(static_cast<int>(window.pixels.y)) +
           " at " + std::to_string(window.percent) + " %";
}

class InterfaceScaleTest : public testing::Test {
protected:
    // The player's way there: the settings tab, then the scale's button.
    void ChooseScale(const Window& window) {
        game.Input().SetScreenSize(window.pixels);
        game.Frames();
        game.Tap("Canvas/TabBar/Settings");
        game.Tap("Canvas/Pages/Settings/Card/Scale/" + std::to_string(window.percent));
        game.Frames();
    }

    std::vector<std::string> Faults() {
        std::vector<std::string> faults;
        const platform::GameObject* canvas = game.scene.Find("Canvas");
        CollectFaults(*canvas, game.scene.Space().Bounds(), nullptr, faults);
        return faults;
    }

    void ExpectFits(const std::string& state) {
        for (const std::string& fault : Faults()) ADD_FAILURE() << state << ": " << fault;
    }

    testsupport::RealGameScene game;
};

}  // namespace

TEST_F(InterfaceScaleTest, TheScaleRowStoresTheChoiceAndDrawsTheCanvasLarger) {
    ChooseScale({{1920, 1080}, 150});
    EXPECT_EQ(game.services.prefs.GetInt(InterfaceScalePreference::Key, -1), 150);
    EXPECT_NEAR(game.scene.Space().Size().x, 1440, 0.01f);
    EXPECT_NEAR(game.scene.Space().Size().y, 810, 0.01f);
    const platform::GameObject* chosen = game.scene.Find("Canvas/Pages/Settings/Card/ScaleMarks/Chosen");
    const platform::GameObject* button = game.scene.Find("Canvas/Pages/Settings/Card/Scale/150");
    ASSERT_TRUE(chosen && button);
    EXPECT_TRUE(chosen->IsActiveInHierarchy());
    EXPECT_NEAR(chosen->WorldRect().Center().x, button->WorldRect().Center().x, 0.5f) << "the frame is on 150 %";

    game.Tap("Canvas/Pages/Settings/Card/Scale/100");
    EXPECT_EQ(game.services.prefs.GetInt(InterfaceScalePreference::Key, -1), 100);
    EXPECT_NEAR(game.scene.Space().Size().x, 2160, 0.01f);
    EXPECT_NEAR(game.scene.Space().Size().y, 1215, 0.01f) << "a 16:9 window: the canvas is as tall as its shape";
}

// A 2:1 window at 150 % would be 720 units high: it gets 125 %, says so, and the choice is kept.
TEST_F(InterfaceScaleTest, AWindowTooSmallForTheChosenScaleGetsTheLargestItHoldsAndSaysSo) {
    ChooseScale({{960, 480}, 150});
    const auto* option = game.scene.Find("Canvas")->GetComponent<InterfaceScaleOption>();
    ASSERT_TRUE(option);
    EXPECT_EQ(option->Chosen(), 150);
    EXPECT_EQ(option->InForce(), 125);
    EXPECT_NEAR(game.scene.Space().Size().x, 1728, 0.01f);
    const auto* caption = game.scene.Find("Canvas/Pages/Settings/Card/ScaleCaption")->GetComponent<platform::Text>();
    EXPECT_NE(caption->text.find("125 %"), std::string::npos) << caption->text;
    ExpectFits("960x480 asking 150 %");

    game.Input().SetScreenSize({1920, 1080});
    game.Frames();
    EXPECT_EQ(option->InForce(), 150) << "a larger window takes the kept choice";
    EXPECT_EQ(caption->text.find('%'), std::string::npos) << caption->text;
}

TEST_F(InterfaceScaleTest, EveryPageFitsAtEveryScaleAndWindowShape) {
    InventoryEngine& inventory = *InventoryEngine::instance;
    for (int i = 0; i < 12; ++i) inventory.CreateCase(mainDB::instance->caseDB_[0].name, false);
    const auto& item = mainDB::instance->mainDB_[0].collection[0];
    for (int i = 0; i < 12; ++i) inventory.CreateItem(item, -1, std::nullopt, false, std::nullopt, 0, false);
    const Window windows[] = {{{1280, 800}, 100},  {{1280, 800}, 125},  {{1280, 800}, 150},
                              {{1920, 1080}, 100}, {{1920, 1080}, 125}, {{1920, 1080}, 150},
                              {{1280, 1024}, 100}, {{1280, 1024}, 150}, {{960, 480}, 100}};
    const char* pages[] = {"Inventory", "Shop", "MiniGames", "Account", "Settings"};
    for (const Window& window : windows) {
        ChooseScale(window);
        for (const char* page : pages) {
            game.Tap(std::string("Canvas/TabBar/") + page);
            game.Frames(2);
            ExpectFits(Describe(window) + ", " + page);
        }
        game.Tap("Canvas/TabBar/Settings");
        game.Tap("Canvas/Pages/Settings/Card/Language");
        ExpectFits(Describe(window) + ", language chooser");
        game.PressKey("Escape");
    }
}

// Every screen and panel over the pages, shown on its own as its feature shows it.
TEST_F(InterfaceScaleTest, EveryScreenOverThePagesFitsAtTheLargestScaleAndAt5To4) {
    InventoryEngine::instance->CreateCase(mainDB::instance->caseDB_[0].name, false);
    const Window windows[] = {{{1920, 1080}, 150}, {{1280, 800}, 150}, {{1280, 1024}, 100}, {{1280, 1024}, 150}};
    for (const Window& window : windows) {
        ChooseScale(window);
        platform::GameObject& canvas = *game.scene.Find("Canvas");
        for (size_t i = 0; i < canvas.ChildCount(); ++i) {
            platform::GameObject* screen = canvas.Child(i);
            // Those two choose what they show as they open: opened their own way below.
            if (!screen || screen->IsActiveSelf() || screen->Name() == "CaseScreen" || screen->Name() == "ActionPanel")
                continue;
            screen->SetActive(true);
            game.Frames(2);
            ExpectFits(Describe(window) + ", " + screen->Name());
            screen->SetActive(false);
            game.Frames();
        }
        CaseLogic::instance->OpenCasinoInStore(mainDB::instance->caseDB_[0].name);
        game.Frames(2);
        ExpectFits(Describe(window) + ", case screen");
        CaseLogic::instance->CloseCasino();
        game.Tap("Canvas/TabBar/Inventory");
        game.Tap("Canvas/Pages/Inventory/Scroll/Viewport/Content/0");
        ExpectFits(Describe(window) + ", action panel");
        game.PressKey("Escape");
        ItemInfo::Info info;
        info.name = mainDB::instance->mainDB_[0].collection[0].name;
        ItemOverview::instance->OpenOverview(info, 5);
        game.Frames(2);
        ExpectFits(Describe(window) + ", overview of an item");
        ItemOverview::instance->CloseOverview();
        game.Frames();
        // Filled as they open.
        for (const char* opener : {"Achievements", "CollectionBook", "Statistics"}) {
            game.Tap("Canvas/TabBar/Account");
            game.Tap(std::string("Canvas/Pages/Account/Progress/") + opener);
            game.Frames(2);
            ExpectFits(Describe(window) + ", " + opener + " opened");
            game.PressKey("Escape");
        }
    }
}
