// The real scene's controls all answer with the click sound, through the case screen's audio
// manager, and only for the clicks their buttons accept.
#include <gtest/gtest.h>

#include <string>

#include "platform/audio/AudioMixer.h"
#include "platform/core/GameObject.h"
#include "support/RealGameScene.h"
#include "ui/ButtonFeedback.h"

namespace {

int FeedbackWithoutSound(const platform::GameObject& node, std::string& first) {
    int missing = 0;
    if (const auto* feedback = node.GetComponent<ButtonFeedback>(); feedback && !feedback->clickSound) {
        if (first.empty()) first = node.Path();
        ++missing;
    }
    for (size_t i = 0; i < node.ChildCount(); ++i)
        if (const platform::GameObject* child = node.Child(i)) missing += FeedbackWithoutSound(*child, first);
    return missing;
}

class ControlFeedbackTest : public ::testing::Test {
protected:
    ControlFeedbackTest() { platform::AudioMixer::SetCurrent(&mixer); }
    ~ControlFeedbackTest() override { platform::AudioMixer::SetCurrent(nullptr); }

    int Clicks() const {
        int clicks = 0;
        for (const auto& entry : mixer.History()) clicks += entry.clipName == "click";
        return clicks;
    }

    platform::AudioMixer mixer;
    testsupport::RealGameScene game;
};

TEST_F(ControlFeedbackTest, EveryControlWithFeedbackClicksAndATapPlaysItOnce) {
    std::string first;
    EXPECT_EQ(FeedbackWithoutSound(game.scene.Root(), first), 0) << "first without a click sound: " << first;
    mixer.ClearHistory();
    game.Tap("Canvas/TabBar/Settings");
    EXPECT_EQ(Clicks(), 1);
    game.Tap("Canvas/Pages/Settings/Card/FullScreen");
    EXPECT_EQ(Clicks(), 2);
    game.Tap("Canvas/Pages/Settings/Card/FullScreen");  // back to windowed for the tests after this one
    EXPECT_EQ(Clicks(), 3);
}

// The market's cells and filter chips once clicked twice a tap: their own sound and their button's.
TEST_F(ControlFeedbackTest, AMarketCellAndAFilterChipClickOnceATap) {
    game.Tap("Canvas/TabBar/Shop");
    game.Tap("Canvas/Pages/Shop/Sections/Market");
    struct Step {
        const char* path;
        const char* opens;
    };
    const Step steps[] = {{"Canvas/Pages/Shop/Market/Scroll/Viewport/Content/0", "Canvas/Market"},
                          {"Canvas/Market/Close", nullptr},
                          {"Canvas/Pages/Shop/Market/Categories/Filter", "Canvas/Filter"},
                          {"Canvas/Filter/Box/Collection/Collection_Fable", nullptr}};
    for (const Step& step : steps) {
        mixer.ClearHistory();
        game.Tap(step.path);
        EXPECT_EQ(Clicks(), 1) << step.path;
        if (step.opens) {
            EXPECT_TRUE(game.scene.Find(step.opens)->IsActiveInHierarchy()) << step.opens;
        }
    }
}

}  // namespace
