// The roulette's ticks on the real case screen: silent while the strip rests, one tick for every
// cell that passes the marker however fast the strip runs (a fast spin too), none for the cells a
// skip carries the strip past. The tick pool is made large enough that
// no tick is dropped for want of a free source, so every tick asked for is heard.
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

class StripTicksTest : public ::testing::Test {
protected:
    StripTicksTest() {
        platform::AudioMixer::SetCurrent(&mixer);
        AudioManager::AddTo(screen.game.managers->AddChild("Audio"), 400);
        screen.Load();
    }
    ~StripTicksTest() override { platform::AudioMixer::SetCurrent(nullptr); }

    int Ticks() const {
        int ticks = 0;
        for (const auto& entry : mixer.History()) ticks += entry.clipName == "tick";
        return ticks;
    }
    // The strip cell under the marker, from how far the strip has come from its start.
    int CellUnderMarker() const {
        const double travelled = StripLayout::StartPosition.x - screen.screen.mainSpinObject->rect.anchoredPosition.x;
        return static_cast<int>(std::floor((StripLayout::MarkerAtStart + travelled) / StripLayout::CellPitch));
    }

    platform::AudioMixer mixer;
    testsupport::TempDir dir;
    testsupport::CaseScreenScene screen{dir.Path()};
};

TEST_F(StripTicksTest, AStripAtRestIsSilentWhereverTheScreenPutsIt) {
    screen.OpenOwned("\"Fable\" Case");
    screen.Frames(120);
    EXPECT_EQ(Ticks(), 0) << "opening the screen ticked";
    screen.logic->CloseCasino();
    screen.Frames(2);
    screen.logic->OpenCasinoInStore("\"Fable\" Case");
    screen.Frames(120);
    EXPECT_EQ(Ticks(), 0) << "reopening the screen ticked";
}

TEST_F(StripTicksTest, EveryCellThatPassesTheMarkerTicksOnceEvenAtFullSpeed) {
    // Force draws: -1000 is the strongest push (the strip first runs well over a cell a step), 1000 the weakest.
    for (const int forceDraw : {-1000, 1000}) {
        SCOPED_TRACE(forceDraw);
        screen.OpenOwned("\"Fable\" Case");
        screen.Frames(30);
        const int before = Ticks(), start = CellUnderMarker();
        screen.ScriptSpin(5000, forceDraw, {7, 0});
        screen.logic->Spin();
        screen.Frames(3);
        EXPECT_GE(Ticks() - before, 3) << "the first steps carry the strip past several cells";
        screen.RunUntilStopped();
        ASSERT_FALSE(screen.logic->IsSpinning());
        const int passed = CellUnderMarker() - start;
        EXPECT_GE(passed, 40);
        EXPECT_EQ(Ticks() - before, passed);
        mixer.ClearHistory();
    }
}

TEST_F(StripTicksTest, ASkipPassesItsCellsInSilence) {
    screen.OpenOwned("\"Fable\" Case");
    screen.Frames(30);
    const int before = Ticks(), start = CellUnderMarker();
    screen.ScriptSpin(5000, 0, {7, 0});
    screen.logic->Spin();
    screen.Frames(20);
    const int heard = Ticks() - before;
    EXPECT_GT(heard, 3) << "the strip ticks while it spins";
    const int reached = CellUnderMarker();
    screen.logic->Skip();
    EXPECT_GT(CellUnderMarker() - reached, 20) << "the skip carried the strip on";
    EXPECT_EQ(Ticks() - before, heard) << "the skipped cells ticked";
    screen.Frames(60);
    EXPECT_EQ(Ticks() - before, heard) << "a strip at rest ticks";
    EXPECT_GT(CellUnderMarker(), start);
    EXPECT_TRUE(AudioManager::instance && !AudioManager::instance->muteTicks) << "the ticks stay muted";
}

TEST_F(StripTicksTest, AFastSpinTicksOnceForEveryCellItPasses) {
    SpinSpeed::SetFast(platform::Services::Current().prefs, true);
    screen.OpenOwned("\"Fable\" Case");
    screen.Frames(30);
    const int before = Ticks(), start = CellUnderMarker();
    screen.ScriptSpin(5000, 0, {7, 0});
    screen.logic->Spin();
    screen.RunUntilStopped();
    ASSERT_FALSE(screen.logic->IsSpinning());
    const int passed = CellUnderMarker() - start;
    EXPECT_GE(passed, 40);
    EXPECT_EQ(Ticks() - before, passed);
}

}  // namespace
