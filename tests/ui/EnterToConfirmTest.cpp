/*
 * Feeds key names through the input system to pin down when Enter clicks a panel's buy control.
 * Panels are built under one canvas before Start loads the scene, and a later panel lies above an
 * earlier one, which decides who gets the key. Press queues a key and runs the frame that handles
 * it. The buy button's click listener raises a counter, and the tests read that counter.
 */
#include "ui/EnterToConfirm.h"

#include <gtest/gtest.h>

#include "platform/core/Scene.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/InputField.h"
#include "platform/widgets/PointerInput.h"
#include "ui/Closable.h"
#include "ui/EscapeToClose.h"

namespace {

// Members are initialised from top to bottom, so the scene has to stay first: the input system and
// the canvas are made from it, and the escape component from the canvas.
struct EnterTest : ::testing::Test {
    platform::Scene scene;
    platform::PointerInput* input = &scene.AddSystem<platform::PointerInput>(scene);
    platform::GameObject* canvas = &scene.CreateObject("Canvas");
    EscapeToClose* escape = &canvas->AddComponent<EscapeToClose>();
    int bought = 0;
    bool affordable = true;

    // A closable panel drawn above those made before it; `confirming` gives it a buy control for Enter.
    platform::GameObject& Panel(const std::string& name, bool confirming) {
        platform::GameObject& panel = canvas->AddChild(name);
        auto& close = panel.AddChild("Close").AddComponent<platform::Button>();
        close.onClick.AddListener([&panel] { panel.SetActive(false); });
        panel.AddComponent<Closable>(&close);
        if (confirming) {
            auto& buy = panel.AddChild("Buy").AddComponent<platform::Button>();
            buy.onClick.AddListener([this] { ++bought; });
            // The condition reads affordable through the fixture whenever it is called, so a test
            // can change the answer after the panel exists.
            panel.AddComponent<ui::EnterToConfirm>(&buy, [this] { return affordable; });
        }
        return panel;
    }
    void Press(const char* key) {
        input->QueueKey(key);
        scene.Frame(1.0 / 60);
    }
    void Start() {
        scene.Load();
        scene.Frame(1.0 / 60);
    }
};

}  // namespace

TEST_F(EnterTest, EveryEnterKeyConfirmsTheOpenPanelAndOtherKeysDoNot) {
    Panel("Purchase", true);
    Start();
    // Escape has to be last, because it hides the panel and later keys would no longer count.
    // Space adds nothing.
    for (const char* key : {"Return", "Keypad Enter", "return", "Space", "Escape"}) Press(key);
    EXPECT_EQ(bought, 3) << "Return twice and Keypad Enter; Escape then closed the panel";
    Press("Return");
    EXPECT_EQ(bought, 3) << "a closed panel buys nothing";
}

TEST_F(EnterTest, NothingIsConfirmedWhenRefusedOrWhenAnotherPanelIsOnTop) {
    Panel("Purchase", true);
    platform::GameObject& offer = Panel("Offer", false);
    Start();
    Press("Return");
    EXPECT_EQ(bought, 0) << "the offer over the panel has the player's attention";
    // With the offer hidden, Purchase is on top, so from here a refusal can come only from the
    // condition or from the button itself.
    offer.SetActive(false);
    affordable = false;
    Press("Return");
    EXPECT_EQ(bought, 0) << "a short balance is left to a tap, which shows why it is refused";
    affordable = true;
    canvas->Find("Purchase/Buy")->GetComponent<platform::Button>()->interactable = false;
    Press("Return");
    EXPECT_EQ(bought, 0);
}

TEST_F(EnterTest, EnterThatEndsAnInputFieldsEditIsTheFieldsOwn) {
    platform::GameObject& panel = Panel("Purchase", true);
    platform::GameObject& fieldObject = panel.AddChild("Amount");
    fieldObject.AddComponent<platform::Image>();
    auto& field = fieldObject.AddComponent<platform::InputField>();
    int submitted = 0;
    field.onEndEdit.AddListener([&submitted](const std::string&) { ++submitted; });
    Start();
    // Focus hands the first Return to the field, which ends the edit. Nothing focuses it again, so
    // the second Return reaches the panel.
    input->Focus(field);
    Press("Return");
    EXPECT_EQ(submitted, 1);
    EXPECT_EQ(bought, 0);
    Press("Return");
    EXPECT_EQ(bought, 1) << "with the edit over, Enter is the panel's again";
}
