/*
 * Tests routines, coroutines that a component starts and the scene carries on frame by frame.
 * StartRoutine runs the body up to its first wait; from then on scene.Frame decides when it
 * resumes, by scaled seconds, by the next frame or by a condition. The routines note the points
 * they reach in steps, so a test can see how far one got, and the scene's routine count shows that
 * ended ones are gone.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "platform/core/Log.h"
#include "platform/core/Scene.h"

using platform::Routine;
using platform::Scene;

namespace {

class Runner : public platform::ComponentOf<Runner> {
public:
    std::vector<std::string> steps;

    Routine Seconds() {
        steps.push_back("start");
        co_await platform::WaitSeconds{0.5};
        steps.push_back("half");
        co_await platform::WaitSeconds{0.25};
        steps.push_back("end");
    }
    Routine Frames(int count) {
        for (int i = 0; i < count; ++i) {
            steps.push_back("frame" + std::to_string(i));
            co_await platform::NextFrame();
        }
    }
    Routine Throws() {
        steps.push_back("before");
        co_await platform::NextFrame();
        throw std::runtime_error("routine failed");
    }
    Routine DeactivatesItself() {
        steps.push_back("running");
        // The body is still running when its object goes inactive, and a coroutine may only be
        // destroyed while suspended. It therefore runs on to the wait below and must never come
        // back from it.
        Object().SetActive(false);
        co_await platform::NextFrame();
        steps.push_back("resumed");
    }
    // Only a reference is kept across the wait, so the caller's variable must live until the
    // routine ends.
    Routine Until(const bool& flag) {
        co_await platform::WaitUntil{[&flag] { return flag; }};
        steps.push_back("flag");
    }
};

struct RoutineTest : ::testing::Test {
    Scene scene;
    Runner* runner = nullptr;
    void SetUp() override {
        runner = &scene.CreateObject("Runner").AddComponent<Runner>();
        scene.Load();
    }
    void Frames(int count, double seconds = 1.0 / 60) {
        for (int i = 0; i < count; ++i) scene.Frame(seconds);
    }
};

}  // namespace

TEST_F(RoutineTest, RunsToFirstWaitAtOnceThenWaitsSceneSeconds) {
    runner->StartRoutine(runner->Seconds());
    EXPECT_EQ(runner->steps, (std::vector<std::string>{"start"}));
    Frames(29);  // 0.483 s
    EXPECT_EQ(runner->steps.size(), 1u);
    Frames(1);  // 0.5 s
    EXPECT_EQ(runner->steps.back(), "half");
    // The second wait of 0.25 s takes 15 frames of 1/60 s, so 14 are one too few.
    Frames(14);
    EXPECT_EQ(runner->steps.back(), "half");
    Frames(1);
    EXPECT_EQ(runner->steps.back(), "end");
}

TEST_F(RoutineTest, WaitsFollowScaledTime) {
    runner->StartRoutine(runner->Seconds());
    scene.timeScale = 0;
    // Two seconds of frames at scale 0 add nothing to the wait; the 30 frames at scale 1 then
    // supply the whole 0.5 s.
    Frames(120);
    EXPECT_EQ(runner->steps.size(), 1u);
    scene.timeScale = 1;
    Frames(30);
    EXPECT_EQ(runner->steps.back(), "half");
}

TEST_F(RoutineTest, NextFrameResumesOncePerFrame) {
    runner->StartRoutine(runner->Frames(3));
    EXPECT_EQ(runner->steps.size(), 1u);
    Frames(1);
    EXPECT_EQ(runner->steps.size(), 2u);
    // The first of these notes frame2, the second resumes the routine only to leave its loop and
    // end, and the others find nothing to resume.
    Frames(5);
    EXPECT_EQ(runner->steps.size(), 3u);
    EXPECT_EQ(scene.Routines().Count(), 0u);
}

TEST_F(RoutineTest, StoppedByHandleNeverResumes) {
    platform::RoutineHandle handle = runner->StartRoutine(runner->Seconds());
    EXPECT_TRUE(runner->IsRoutineRunning(handle));
    runner->StopRoutine(handle);
    EXPECT_FALSE(runner->IsRoutineRunning(handle));
    Frames(120);
    EXPECT_EQ(runner->steps, (std::vector<std::string>{"start"}));
}

TEST_F(RoutineTest, DeactivatedObjectsRoutineNeverResumesEvenAfterReactivation) {
    runner->StartRoutine(runner->Seconds());
    runner->Object().SetActive(false);
    // One second is longer than the whole routine of 0.75 s, so a routine that was merely paused
    // would show up in one of the two runs of frames.
    Frames(60);
    runner->Object().SetActive(true);
    Frames(60);
    EXPECT_EQ(runner->steps, (std::vector<std::string>{"start"}));
    EXPECT_EQ(scene.Routines().Count(), 0u);
}

TEST_F(RoutineTest, RoutineThatDeactivatesItsOwnObjectEndsSafely) {
    runner->StartRoutine(runner->DeactivatesItself());
    // The object is active again before any frame runs, yet "resumed" must not appear:
    // deactivating ends a routine for good.
    runner->Object().SetActive(true);
    Frames(3);
    EXPECT_EQ(runner->steps, (std::vector<std::string>{"running"}));
}

TEST_F(RoutineTest, DestroyedComponentsRoutinesEnd) {
    runner->StartRoutine(runner->Frames(100));
    scene.Destroy(runner->Object());
    Frames(1);
    EXPECT_EQ(scene.Routines().Count(), 0u);
}

TEST_F(RoutineTest, CannotStartOnInactiveObject) {
    runner->Object().SetActive(false);
    // Calling Frames only creates the coroutine; its body waits for StartRoutine. A refused start
    // gives an invalid handle and leaves steps empty.
    EXPECT_FALSE(runner->StartRoutine(runner->Frames(1)).IsValid());
    EXPECT_TRUE(runner->steps.empty());
}

TEST_F(RoutineTest, ExceptionEndsOnlyThatRoutine) {
    platform::Log::ClearRecent();
    runner->StartRoutine(runner->Throws());
    // Started after the failing routine, which throws in the first frame. Reaching frame2 in the
    // second frame shows that this one was carried on regardless.
    runner->StartRoutine(runner->Frames(3));
    Frames(5);
    EXPECT_TRUE(platform::Log::Contains("routine failed"));
    EXPECT_EQ(std::count(runner->steps.begin(), runner->steps.end(), "frame2"), 1);
    EXPECT_EQ(scene.Routines().Count(), 0u);
}

TEST_F(RoutineTest, WaitUntilResumesWhenConditionHolds) {
    bool flag = false;
    runner->StartRoutine(runner->Until(flag));
    Frames(3);
    EXPECT_TRUE(runner->steps.empty());
    // Setting the flag resumes nothing by itself; the condition is asked again when the next frame
    // runs.
    flag = true;
    Frames(1);
    EXPECT_EQ(runner->steps, (std::vector<std::string>{"flag"}));
}
