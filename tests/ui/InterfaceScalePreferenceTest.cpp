#include "ui/InterfaceScalePreference.h"

#include <gtest/gtest.h>

#include <fstream>

#include "platform/services/Prefs.h"
#include "support/TempDir.h"

TEST(InterfaceScalePreferenceTest, AChosenScaleSurvivesARestart) {
    testsupport::TempDir dir;
    const auto file = dir.Path() / "prefs.json";
    {
        platform::Prefs prefs(file);
        InterfaceScalePreference preference(prefs);
        preference.Load();
        EXPECT_EQ(preference.Chosen(), 100) << "100 % until chosen";
        EXPECT_FALSE(prefs.HasKey(InterfaceScalePreference::Key)) << "nothing written before a choice";
        preference.Choose(150);
        preference.Choose(130);  // not offered
        EXPECT_EQ(preference.Chosen(), 150);
    }
    platform::Prefs prefs(file);
    EXPECT_EQ(prefs.GetInt(InterfaceScalePreference::Key, -1), 150);
    InterfaceScalePreference preference(prefs);
    preference.Load();
    EXPECT_EQ(preference.Chosen(), 150);
}

// Whatever else the file holds under the key reads as 100 %, and the other keys are kept.
TEST(InterfaceScalePreferenceTest, AnUnknownOrBrokenStoredValueFallsBackTo100) {
    struct Case {
        const char* stored;
        int chosen;
    };
    const Case cases[] = {{"125", 125},  {"150", 150},     {"100", 100}, {"117", 100},         {"0", 100},
                          {"-150", 100}, {"\"150\"", 100}, {"1.5", 100}, {"99999999999", 100}, {"[150]", 100}};
    for (const Case& test : cases) {
        SCOPED_TRACE(test.stored);
        testsupport::TempDir dir;
        const auto file = dir.Path() / "prefs.json";
        std::ofstream(file) << "{\"Volume\": 40, \"InterfaceScale\": " << test.stored << "}";
        platform::Prefs prefs(file);
        InterfaceScalePreference preference(prefs);
        preference.Load();
        EXPECT_EQ(preference.Chosen(), test.chosen);
        EXPECT_EQ(prefs.GetInt("Volume", -1), 40);
    }
}

TEST(InterfaceScalePreferenceTest, TheScaleInForceIsTheLargestOfferedOneTheWindowHolds) {
    struct Case {
        int chosen;
        glm::vec2 screen;
        int inForce;
    };
    const Case cases[] = {
        {150, {1920, 1080}, 150}, {150, {1280, 800}, 150}, {150, {1280, 1024}, 150}, {125, {1920, 1080}, 125},
        {150, {960, 480}, 125},   {125, {960, 480}, 125},  {100, {960, 480}, 100},   {150, {3000, 1000}, 125},
    };
    for (const Case& test : cases)
        EXPECT_EQ(InterfaceScalePreference::InForce(test.chosen, test.screen), test.inForce)
            << test.chosen << " at " << test.screen.x << "x" << test.screen.y;
}
