/*
 * Checks which panel Escape closes when several are open, nested, hidden or unwilling. Each
 * panel's close button appends the panel's name to a shared list and deactivates the panel, so the
 * list shows both what closed and in which order. The tests build their panels, load the scene and
 * run one frame, and then each press queues a key and runs the frame that handles it.
 */
#include <gtest/gtest.h>

#include "platform/core/Scene.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/PointerInput.h"
#include "ui/Closable.h"
#include "ui/EscapeToClose.h"

namespace {

struct EscapeTest : ::testing::Test {
    platform::Scene scene;
    platform::PointerInput* input = &scene.AddSystem<platform::PointerInput>(scene);
    platform::GameObject* canvas = &scene.CreateObject("Canvas");
    EscapeToClose* escape = &canvas->AddComponent<EscapeToClose>();
    std::vector<std::string> closed;

    // A closable panel drawn above those made before it.
    platform::GameObject& Panel(const std::string& name, platform::GameObject* parent = nullptr) {
        // Without a parent the panel goes straight under the canvas. Children are appended, so the
        // order of creation decides the order of closing.
        platform::GameObject& panel = (parent ? parent : canvas)->AddChild(name);
        auto& button = panel.AddChild("Close").AddComponent<platform::Button>();
        button.onClick.AddListener([this, &panel] {
            closed.push_back(panel.Name());
            panel.SetActive(false);
        });
        panel.AddComponent<Closable>(&button);
        return panel;
    }
    void PressEscape(const char* name = "Escape") {
        input->QueueKey(name);
        scene.Frame(1.0 / 60);
    }
};

}  // namespace

TEST_F(EscapeTest, ClosesTheTopMostOpenPanelOnePressAtATime) {
    Panel("Lower");
    platform::GameObject& middle = Panel("Middle");
    platform::GameObject& upper = Panel("Upper");
    // Upper would be first in line, so hiding it makes the first press fall to Middle.
    upper.SetActive(false);
    scene.Load();
    scene.Frame(1.0 / 60);
    PressEscape();
    EXPECT_EQ(closed, (std::vector<std::string>{"Middle"}));
    EXPECT_FALSE(middle.IsActiveSelf());
    PressEscape("escape");
    PressEscape();  // nothing open any more: nothing happens
    EXPECT_EQ(closed, (std::vector<std::string>{"Middle", "Lower"}));
}

TEST_F(EscapeTest, ADisabledCloseControlIsSkippedAndOtherKeysDoNothing) {
    Panel("Lower");
    platform::GameObject& upper = Panel("Upper");
    // A button that cannot be used makes Escape pass over its panel to the one below, unlike a
    // mayClose that returns false, which stops the search there.
    upper.Find("Close")->GetComponent<platform::Button>()->interactable = false;
    scene.Load();
    scene.Frame(1.0 / 60);
    PressEscape("Return");
    EXPECT_TRUE(closed.empty());
    PressEscape();
    EXPECT_EQ(closed, (std::vector<std::string>{"Lower"}));
}

TEST_F(EscapeTest, APanelThatMustStayOpenKeepsEverythingBeneathItOpen) {
    Panel("Lower");
    bool spinning = true;
    // The flag is captured by reference, so clearing it later lets the same panel close. Until
    // then the press is used up and Lower stays open.
    Panel("Upper").GetComponent<Closable>()->mayClose = [&spinning] { return !spinning; };
    scene.Load();
    scene.Frame(1.0 / 60);
    PressEscape();
    EXPECT_TRUE(closed.empty());
    spinning = false;
    PressEscape();
    PressEscape();
    EXPECT_EQ(closed, (std::vector<std::string>{"Upper", "Lower"}));
}

TEST_F(EscapeTest, APanelInsideAnotherIsAboveItAndAHiddenParentHidesIt) {
    platform::GameObject& page = canvas->AddChild("Page");
    Panel("Changer", &page);
    platform::GameObject& screen = Panel("Screen");
    Panel("Dialog", &screen);
    platform::GameObject& hidden = canvas->AddChild("Hidden");
    Panel("InHidden", &hidden);
    hidden.SetActive(false);
    scene.Load();
    scene.Frame(1.0 / 60);
    // The drawing order is Changer, Screen, Dialog, so closing runs backwards through it. The
    // fourth press finds nothing: InHidden is active itself, but its parent is not.
    for (int i = 0; i < 4; ++i) PressEscape();
    EXPECT_EQ(closed, (std::vector<std::string>{"Dialog", "Screen", "Changer"}));
    EXPECT_EQ(escape->TopPanel(), nullptr);
}
