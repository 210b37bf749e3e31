// The roulette's ticks when a spin is hurried: a skip passes dozens of cells within one frame without
// a sound, and a fast spin still ticks once for every cell that passes the marker.
#include <gtest/gtest.h>

#include <cmath>

#include "cases/AudioManager.h"
#include "cases/SpinSpeed.h"
#include "cases/StripLayout.h"
#include "platform/audio/AudioMixer.h"
#include "platform/services/Services.h"
#include "support/CaseScreenScene.h"
#include "support/TempDir.h"

namespace {

// Compares two independent measures of a spin: the ticks in the mixer's history, and the cells
// worked out from the strip's position.
class QuickSpinTicksTest : public ::testing::Test {
protected:
    // The mixer is made current before the audio manager is added and the screen loaded. The pool
    // of 400 leaves a free source for each tick, so none goes missing from the count.
    QuickSpinTicksTest() {
        platform::AudioMixer::SetCurrent(&mixer);
        AudioManager::AddTo(screen.game.managers->AddChild("Audio"), 400);
        screen.Load();
    }
    // Runs before the members are destroyed, so the current mixer is not left pointing at a dead
    // object.
    ~QuickSpinTicksTest() override { platform::AudioMixer::SetCurrent(nullptr); }

    int Ticks() const {
        int ticks = 0;
        for (const auto& entry : mixer.History()) ticks += entry.clipName == "tick";
        return ticks;
    }
    // The strip moves towards smaller x, so the distance travelled is start minus current. If the
    // marker started 3.5 pitches in, a travel of 2.25 pitches would give 5.75, floored to cell 5.
    int CellUnderMarker() const {
        const double travelled = StripLayout::StartPosition.x - screen.screen.mainSpinObject->rect.anchoredPosition.x;
        return static_cast<int>(std::floor((StripLayout::MarkerAtStart + travelled) / StripLayout::CellPitch));
    }

    platform::AudioMixer mixer;
    testsupport::TempDir dir;
    testsupport::CaseScreenScene screen{dir.Path()};
};

TEST_F(QuickSpinTicksTest, ASkipPassesItsCellsInSilence) {
    screen.OpenOwned("\"Fable\" Case");
    screen.Frames(30);
    const int before = Ticks(), start = CellUnderMarker();
    screen.ScriptSpin(5000, 0, {7, 0});
    screen.logic->Spin();
    screen.Frames(20);
    const int heard = Ticks() - before;
    EXPECT_GT(heard, 3) << "the strip ticks while it spins";
    const int reached = CellUnderMarker();
    // No frame runs between the two readings, so the whole jump comes from the skip itself.
    screen.logic->Skip();
    EXPECT_GT(CellUnderMarker() - reached, 20) << "the skip carried the strip on";
    EXPECT_EQ(Ticks() - before, heard) << "the skipped cells ticked";
    screen.Frames(60);
    EXPECT_EQ(Ticks() - before, heard) << "a strip at rest ticks";
    EXPECT_GT(CellUnderMarker(), start);
    EXPECT_TRUE(AudioManager::instance && !AudioManager::instance->muteTicks) << "the ticks stay muted";
}

TEST_F(QuickSpinTicksTest, AFastSpinTicksOnceForEveryCellItPasses) {
    SpinSpeed::SetFast(platform::Services::Current().prefs, true);
    screen.OpenOwned("\"Fable\" Case");
    screen.Frames(30);
    const int before = Ticks(), start = CellUnderMarker();
    screen.ScriptSpin(5000, 0, {7, 0});
    screen.logic->Spin();
    screen.RunUntilStopped();
    ASSERT_FALSE(screen.logic->IsSpinning());
    const int passed = CellUnderMarker() - start;
    // Without this floor, a strip that did not move would pass the next check with 0 ticks for 0
    // cells.
    EXPECT_GE(passed, 40);
    EXPECT_EQ(Ticks() - before, passed);
}

}  // namespace
