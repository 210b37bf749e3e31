#include "cases/StripAudio.h"

#include <string>

#include <gtest/gtest.h>

#include "cases/AudioManager.h"
#include "platform/audio/AudioMixer.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/Physics2D.h"
#include "platform/physics/Rigidbody2D.h"

namespace {

constexpr int CellCount = 10;
constexpr float TestCellPitch = 150;

// A marker trigger at the canvas centre carrying StripAudio, and a strip of separate cells to its right
// that slides left past it at a constant speed.
class StripAudioTest : public ::testing::Test {
protected:
    StripAudioTest() {
        platform::AudioMixer::SetCurrent(&mixer);
        scene.AddSystem<platform::Physics2D>();
        AudioManager::AddTo(scene.CreateObject("Audio"));
        platform::GameObject& marker = Place(scene.Root(), "Marker", {0, 0}, {10, 10});
        marker.AddComponent<platform::BoxCollider2D>().isTrigger = true;
        marker.AddComponent<StripAudio>();
        platform::GameObject& stripObject = Place(scene.Root(), "Strip", {300, 0}, {100, 100});
        strip = &stripObject.AddComponent<platform::Rigidbody2D>();
        strip->SetLinearDrag(0);
        strip->SetFreezeRotation(true);
        for (int index = 0; index < CellCount; ++index)
            Place(stripObject, std::to_string(index), {index * TestCellPitch, 0}, {100, 100})
                .AddComponent<platform::BoxCollider2D>();
        scene.Load();
    }
    ~StripAudioTest() override { platform::AudioMixer::SetCurrent(nullptr); }

    static platform::GameObject& Place(platform::GameObject& parent, const std::string& name, glm::vec2 position,
                                       glm::vec2 size) {
        platform::GameObject& object = parent.AddChild(name);
        object.rect = platform::RectLayout::Centered(position, size);
        return object;
    }
    void Steps(int count) {
        for (int step = 0; step < count; ++step) scene.Frame(platform::Scene::FixedStepSeconds);
    }
    int Ticks() const {
        int ticks = 0;
        for (const auto& entry : mixer.History()) ticks += entry.clipName == "tick";
        return ticks;
    }

    // Declared before the scene so that it outlives it: members are destroyed in reverse order.
    platform::AudioMixer mixer;
    platform::Scene scene;
    platform::Rigidbody2D* strip = nullptr;
};

TEST_F(StripAudioTest, EveryCellPassingTheMarkerTicksOnceAsItEnters) {
    // One cell every 0.1 s: far apart enough for the pool, so none is dropped.
    strip->SetVelocity({-1500, 0});
    Steps(20);
    const int early = Ticks();
    EXPECT_GT(early, 0);
    EXPECT_LT(early, CellCount);
    // The last cell's left edge starts 1600 right of the centre, a little over a second away at
    // 1500 per second.
    Steps(80);
    EXPECT_EQ(Ticks(), CellCount);
}

TEST_F(StripAudioTest, AStripAtRestMakesNoSound) {
    Steps(50);
    EXPECT_EQ(Ticks(), 0);
}

TEST_F(StripAudioTest, WithoutAnAudioManagerTheStripRunsSilently) {
    scene.Destroy(*scene.Find("Audio"));
    // One frame lets the removal take effect, which the assertion below confirms before the strip
    // starts to move.
    Steps(1);
    ASSERT_EQ(AudioManager::instance, nullptr);
    // Emptied here so that the message found at the end must come from the moving strip.
    platform::Log::ClearRecent();
    strip->SetVelocity({-1500, 0});
    Steps(100);
    EXPECT_EQ(Ticks(), 0);
    EXPECT_TRUE(platform::Log::Contains("no AudioManager"));
}

}  // namespace
