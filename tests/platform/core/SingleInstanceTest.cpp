/*
 * Checks how a component type registers one object of itself in a static pointer and how that
 * pointer is cleared again. The claim is made in the creation hook, so it follows the scene's
 * rules: not before Load, and not while the object is inactive. As the pointer is static it
 * outlives each test's scene, so what one test leaves behind would be visible to the next.
 */
#include "platform/core/SingleInstance.h"

#include <gtest/gtest.h>

#include "platform/core/Scene.h"

using platform::GameObject;
using platform::Scene;

namespace {

// Passing its own type to the base gives it a separate static pointer, and claiming in OnCreate
// ties registration to the scene's lifecycle, not to construction.
class Manager : public platform::ComponentOf<Manager>, public platform::SingleInstance<Manager> {
public:
    void OnCreate() override { ClaimInstance(); }
};

// Another kind: its instance is its own.
class OtherManager : public platform::ComponentOf<OtherManager>, public platform::SingleInstance<OtherManager> {
public:
    void OnCreate() override { ClaimInstance(); }
};

struct SingleInstanceTest : ::testing::Test {
    void Destroy(GameObject& object) {
        scene.Destroy(object);
        // The scene defers destruction, so a frame has to run before the component is gone and the
        // pointer can be checked.
        scene.Frame(1.0 / 60);
    }
    Scene scene;
};

}  // namespace

TEST_F(SingleInstanceTest, AManagerIsTheInstanceFromItsCreationHookUntilItIsDestroyed) {
    GameObject& object = scene.CreateObject("Managers");
    Manager& manager = object.AddComponent<Manager>();
    EXPECT_EQ(Manager::instance, nullptr) << "constructed is not yet created";
    scene.Load();
    EXPECT_EQ(Manager::instance, &manager);
    Destroy(object);
    EXPECT_EQ(Manager::instance, nullptr);
}

TEST_F(SingleInstanceTest, AnOlderManagerGoingAwayLeavesTheNewerOneRegistered) {
    // Loading the empty scene first makes each AddComponent below run the creation hook at once,
    // so the second manager takes over from the first immediately.
    scene.Load();
    GameObject& older = scene.CreateObject("Older");
    older.AddComponent<Manager>();
    GameObject& newer = scene.CreateObject("Newer");
    Manager& current = newer.AddComponent<Manager>();
    ASSERT_EQ(Manager::instance, &current);
    Destroy(older);
    // A departing manager may clear the pointer only while it still names that manager; clearing
    // it regardless would unregister the newer one.
    EXPECT_EQ(Manager::instance, &current);
    Destroy(newer);
    EXPECT_EQ(Manager::instance, nullptr);
}

TEST_F(SingleInstanceTest, AManagerOnAnInactiveObjectClaimsNothingUntilItIsCreated) {
    GameObject& object = scene.CreateObject("Managers");
    object.SetActive(false);
    Manager& manager = object.AddComponent<Manager>();
    scene.Load();
    EXPECT_EQ(Manager::instance, nullptr);
    object.SetActive(true);
    EXPECT_EQ(Manager::instance, &manager);
    Destroy(object);
}

TEST_F(SingleInstanceTest, ACopyIsNotTheInstanceAndLeavesItAloneWhenItGoes) {
    GameObject& object = scene.CreateObject("Managers");
    Manager& manager = object.AddComponent<Manager>();
    scene.Load();
    {
        // The clone is constructed and destroyed without its creation hook ever running. Neither
        // its construction nor its destruction at the end of this block may touch the pointer to
        // the original.
        std::unique_ptr<platform::Component> copy = manager.Clone();
        EXPECT_EQ(Manager::instance, &manager);
    }
    EXPECT_EQ(Manager::instance, &manager);
    Destroy(object);
}

TEST_F(SingleInstanceTest, EachKindHasItsOwnInstance) {
    GameObject& object = scene.CreateObject("Managers");
    Manager& manager = object.AddComponent<Manager>();
    GameObject& otherObject = scene.CreateObject("Others");
    OtherManager& other = otherObject.AddComponent<OtherManager>();
    scene.Load();
    EXPECT_EQ(Manager::instance, &manager);
    EXPECT_EQ(OtherManager::instance, &other);
    Destroy(otherObject);
    EXPECT_EQ(Manager::instance, &manager);
    EXPECT_EQ(OtherManager::instance, nullptr);
    Destroy(object);
}

TEST_F(SingleInstanceTest, TheSceneGoingAwayClearsTheInstance) {
    {
        // Destroyed at the end of the block with no Destroy call and no further frame, so the
        // teardown of the scene alone must clear the pointer.
        Scene own;
        own.CreateObject("Managers").AddComponent<Manager>();
        own.Load();
        ASSERT_NE(Manager::instance, nullptr);
    }
    EXPECT_EQ(Manager::instance, nullptr);
}
