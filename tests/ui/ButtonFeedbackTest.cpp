#include "ui/ButtonFeedback.h"

#include <gtest/gtest.h>

#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/CanvasGroup.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/InputField.h"
#include "platform/widgets/PointerInput.h"
#include "support/FrameStep.h"

namespace {

using testsupport::FrameStep;
using State = ButtonFeedback::State;
// The button is centred on (1080, 540) and spans x 880 to 1280. Its label is centred 100 further
// right and spans x 1105 to 1255, so x 1200 falls on it. The other control is centred at x 1080 -
// 780 = 300 and spans 150 to 450, well clear of the button.
constexpr glm::vec2 Inside{1080, 540};
constexpr glm::vec2 OnLabel{1200, 560};
constexpr glm::vec2 Beside{300, 540};

// A 400 x 200 button in the middle of the 2160 x 1080 screen, with a label child, and a second
// control beside it; the headless screen is the canvas, so screen points are canvas points.
struct Rig {
    // The order of these members matters twice: the references are initialised from the ones above
    // them, and the tests unpack a Rig by position into nine names, so a member added, removed or
    // moved must be matched there.
    platform::Scene scene;
    platform::PointerInput& input = scene.AddSystem<platform::PointerInput>(scene);
    platform::GameObject& control = scene.CreateObject("Buy");
    platform::GameObject& label = control.AddChild("Label");
    platform::GameObject& other = scene.CreateObject("Other");
    platform::Button& button = control.AddComponent<platform::Button>();
    ButtonFeedback& feedback = control.AddComponent<ButtonFeedback>();
    int sounds = 0;
    int clicks = 0;

    Rig() {
        control.rect = platform::RectLayout::Centered({0, 0}, {400, 200});
        control.AddComponent<platform::Image>();
        label.rect = platform::RectLayout::Centered({100, 20}, {150, 60});
        label.AddComponent<platform::Image>();
        other.rect = platform::RectLayout::Centered({-780, 0}, {300, 200});
        other.AddComponent<platform::Image>();
        feedback.clickSound = [this] { ++sounds; };
        button.onClick.AddListener([this] { ++clicks; });
        scene.Load();
        scene.Frame(FrameStep);
    }
    void Frame() { scene.Frame(FrameStep); }
};

TEST(ButtonFeedbackTest, EachStateHasItsOwnTintOverTheWholeControl) {
    struct Case {
        const char* what;
        std::function<void(Rig&)> arrange;
        State state;
    };
    const Case cases[] = {
        {"the pointer never came", [](auto&) {}, State::Normal},
        {"hovered", [](Rig& t) { t.input.QueuePointerMove(Inside); }, State::Hovered},
        {"hovered over its label", [](Rig& t) { t.input.QueuePointerMove(OnLabel); }, State::Hovered},
        {"the pointer beside it", [](Rig& t) { t.input.QueuePointerMove(Beside); }, State::Normal},
        {"held", [](Rig& t) { t.input.QueuePointerDown(Inside); }, State::Pressed},
        {"held, then dragged off it",
         [](Rig& t) {
             t.input.QueuePointerDown(Inside);
             t.input.QueuePointerMove(Beside);
         },
         State::Pressed},
        {"another control held, the pointer now over this one",
         [](Rig& t) {
             t.input.QueuePointerDown(Beside);
             t.input.QueuePointerMove(Inside);
         },
         State::Normal},
        {"not interactable, hovered",
         [](Rig& t) {
             t.button.interactable = false;
             t.input.QueuePointerMove(Inside);
         },
         State::Disabled},
        {"a canvas group above says no",
         [](Rig& t) {
             t.control.AddComponent<platform::CanvasGroup>().interactable = false;
             t.input.QueuePointerDown(Inside);
         },
         State::Disabled},
        {"out of reach (unaffordable), hovered",
         [](Rig& t) {
             t.feedback.available = [] { return false; };
             t.input.QueuePointerMove(Inside);
         },
         State::Disabled},
    };
    for (const Case& test : cases) {
        Rig fresh;
        test.arrange(fresh);
        fresh.Frame();
        EXPECT_EQ(fresh.feedback.GetState(), test.state) << test.what;
        EXPECT_EQ(fresh.feedback.tint, ButtonFeedback::TintFor(test.state)) << test.what;
    }
    EXPECT_GT(ButtonFeedback::HoverTint.r, 1.0f) << "hover lightens";
    EXPECT_LT(ButtonFeedback::PressedTint.r, 1.0f) << "a press darkens";
    EXPECT_LT(ButtonFeedback::DisabledTint.a, 1.0f) << "a disabled control is dimmed as well as greyed";
}

TEST(ButtonFeedbackTest, TheStateFollowsThePointerAndAHiddenControlComesBackPlain) {
    Rig rig;
    auto& [scene, input, control, label, other, button, feedback, sounds, clicks] = rig;
    input.QueuePointerMove(Inside);
    rig.Frame();
    EXPECT_EQ(feedback.GetState(), State::Hovered);
    input.QueuePointerLeave();  // the pointer left the window
    rig.Frame();
    EXPECT_EQ(feedback.GetState(), State::Normal);
    input.QueuePointerMove(Inside);
    rig.Frame();
    control.SetActive(false);
    // No frame runs between hiding and this check, so the tint has to be reset by the deactivation
    // itself.
    EXPECT_EQ(feedback.tint, platform::Color::White());
    control.SetActive(true);
    // At 600 by 400 it spans x 780 to 1380 and covers the button. The pointer still rests at
    // Inside, so only a fresh hit test in the next frame can end the hover.
    other.rect = platform::RectLayout::Centered({0, 0}, {600, 400});  // a panel opened over it
    rig.Frame();
    EXPECT_EQ(feedback.GetState(), State::Normal) << "the pointer did not move, but the control is covered";
}

TEST(ButtonFeedbackTest, EveryAcceptedClickPlaysTheSoundOnceAndARefusedOneNone) {
    Rig rig;
    auto& [scene, input, control, label, other, button, feedback, sounds, clicks] = rig;
    // Press and release are queued together, and a single frame must turn them into exactly one
    // click.
    input.QueuePointerDown(Inside);
    input.QueuePointerUp(Inside);
    rig.Frame();
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(sounds, 1);
    EXPECT_EQ(button.onClick.ListenerCount(), 1u) << "the sound is no listener of the button";
    button.interactable = false;
    input.QueuePointerDown(Inside);
    input.QueuePointerUp(Inside);
    rig.Frame();
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(sounds, 1);
    // A copy (a list cell) clicks with its own button.
    button.interactable = true;
    // The copied sound callback still points at this Rig, so a click on the copy raises the same
    // sounds counter, while clicks stays at 1.
    platform::GameObject& copy = scene.Instantiate(control, scene.Root());
    copy.rect = platform::RectLayout::Centered({-780, 0}, {300, 200});
    // The copy now lies exactly where the other control is, so that one is hidden to leave the
    // press to the copy.
    other.SetActive(false);
    rig.Frame();
    input.QueuePointerDown(Beside);
    input.QueuePointerUp(Beside);
    rig.Frame();
    EXPECT_EQ(sounds, 2);
    EXPECT_EQ(clicks, 1) << "listeners are not copied";
}

TEST(ButtonFeedbackTest, AFieldThatTakesNoTypingLooksSwitchedOff) {
    platform::Scene scene;
    auto& input = scene.AddSystem<platform::PointerInput>(scene);
    platform::GameObject& object = scene.CreateObject("Code");
    object.rect = platform::RectLayout::Centered({0, 0}, {400, 100});
    object.AddComponent<platform::Image>();
    auto& field = object.AddComponent<platform::InputField>();
    auto& feedback = object.AddComponent<ButtonFeedback>();
    scene.Load();
    input.QueuePointerMove(Inside);
    scene.Frame(FrameStep);
    EXPECT_EQ(feedback.GetState(), State::Hovered);
    field.interactable = false;
    scene.Frame(FrameStep);
    EXPECT_EQ(feedback.GetState(), State::Disabled);
}

}  // namespace
