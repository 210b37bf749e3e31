/*
 * Checks the settings that sit between the stored prefs and the mixer. Load reads and clamps the
 * stored volume, Apply hands the settings to the mixer, and the setters store and apply in one
 * step. Focus is kept as a separate state that, together with the switch, decides the mute.
 */
#include "sound/SoundSettings.h"

#include <gtest/gtest.h>

#include "platform/audio/AudioMixer.h"
#include "platform/services/Prefs.h"
#include "support/TempDir.h"

namespace {

// prefs opens a file in dir, and settings uses prefs and mixer, so the declaration order matters.
class SoundSettingsTest : public ::testing::Test {
protected:
    std::filesystem::path PrefsFile() const { return dir / "prefs.json"; }

    testsupport::TempDir dir;
    platform::Prefs prefs{PrefsFile()};
    platform::AudioMixer mixer;
    SoundSettings settings{prefs, mixer};
};

TEST_F(SoundSettingsTest, WithNothingStoredTheGamePlaysAtFullVolumeAndFallsSilentInTheBackground) {
    // Moves the mixer away from 1, so the 1 read below can only come from the settings.
    mixer.SetMasterVolume(0.3f);
    settings.Load();
    settings.Apply();
    EXPECT_EQ(settings.Volume(), 100);
    EXPECT_TRUE(settings.MutesWhenUnfocused());
    EXPECT_FLOAT_EQ(mixer.MasterVolume(), 1);
    EXPECT_FALSE(mixer.IsMuted());
}

TEST_F(SoundSettingsTest, ChangesAreAppliedAtOnceAndSurviveARestart) {
    settings.Load();
    settings.SetVolume(35);
    settings.SetMuteWhenUnfocused(false);
    EXPECT_FLOAT_EQ(mixer.MasterVolume(), 0.35f);

    // Opened while the first prefs object still exists, so the values must have reached the file
    // without waiting for its destruction.
    platform::Prefs reopened(PrefsFile());
    platform::AudioMixer nextMixer;
    SoundSettings next(reopened, nextMixer);
    next.Load();
    next.Apply();
    EXPECT_EQ(next.Volume(), 35);
    EXPECT_FALSE(next.MutesWhenUnfocused());
    EXPECT_FLOAT_EQ(nextMixer.MasterVolume(), 0.35f);
    EXPECT_EQ(reopened.GetInt("Volume"), 35);
    // The default of -1 tells a stored 0 from a missing entry.
    EXPECT_EQ(reopened.GetInt("MuteUnfocused", -1), 0);
}

TEST_F(SoundSettingsTest, VolumesOutsideTheRangeAreClampedWhetherSetOrStored) {
    struct Case {
        int given;
        int kept;
    };
    for (const Case test : {Case{-5, 0}, Case{0, 0}, Case{1, 1}, Case{100, 100}, Case{101, 100}, Case{900000, 100}}) {
        settings.SetVolume(test.given);
        EXPECT_EQ(settings.Volume(), test.kept) << test.given;
        EXPECT_FLOAT_EQ(mixer.MasterVolume(), test.kept / 100.0f) << test.given;

        // Writes past SetVolume, so this half shows that Load clamps on its own.
        prefs.SetInt("Volume", test.given);
        SoundSettings stored(prefs, mixer);
        stored.Load();
        EXPECT_EQ(stored.Volume(), test.kept) << test.given;
    }
    prefs.SetString("Volume", "loud");
    settings.Load();
    EXPECT_EQ(settings.Volume(), 100);
}

TEST_F(SoundSettingsTest, LosingTheFocusMutesOnlyWhileTheSwitchIsOn) {
    settings.Load();
    settings.SetVolume(60);
    settings.OnFocus(false);
    EXPECT_TRUE(mixer.IsMuted());
    settings.SetVolume(80);
    EXPECT_TRUE(mixer.IsMuted());
    EXPECT_FLOAT_EQ(mixer.MasterVolume(), 0.8f);

    // The switch acts at once in both directions because the lost focus is remembered; no new
    // focus event is needed.
    settings.SetMuteWhenUnfocused(false);
    EXPECT_FALSE(mixer.IsMuted());
    settings.SetMuteWhenUnfocused(true);
    EXPECT_TRUE(mixer.IsMuted());
    settings.OnFocus(true);
    EXPECT_FALSE(mixer.IsMuted());

    settings.SetMuteWhenUnfocused(false);
    settings.OnFocus(false);
    EXPECT_FALSE(mixer.IsMuted());
}

}  // namespace
