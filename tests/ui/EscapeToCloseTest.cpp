#include <gtest/gtest.h>

#include "platform/core/Scene.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/PointerInput.h"
#include "ui/EscapeToClose.h"

namespace {

struct EscapeTest : ::testing::Test {
    platform::Scene scene;
    platform::PointerInput* input = &scene.AddSystem<platform::PointerInput>(scene);
    EscapeToClose* escape = &scene.CreateObject("Canvas").AddComponent<EscapeToClose>();
    std::vector<std::string> closed;

    platform::GameObject& Panel(const std::string& name) {
        platform::GameObject& panel = scene.CreateObject(name);
        auto& button = panel.AddChild("Close").AddComponent<platform::Button>();
        button.onClick.AddListener([this, &panel] {
            closed.push_back(panel.Name());
            panel.SetActive(false);
        });
        escape->closeControls.push_back(&button);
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
    upper.Find("Close")->GetComponent<platform::Button>()->interactable = false;
    scene.Load();
    scene.Frame(1.0 / 60);
    PressEscape("Return");
    EXPECT_TRUE(closed.empty());
    PressEscape();
    EXPECT_EQ(closed, (std::vector<std::string>{"Lower"}));
}
