/*
 * Pins down when a scene calls the hooks of its components, and in what order, through loading,
 * activation, enabling, destruction, copying, messages and fixed steps. A typical test builds a
 * small object tree, attaches recorders that write into one shared journal, drives the scene with
 * Load and Frame, then compares journal entries or their positions. Hooks wait for Load, so it
 * comes before the behaviour under test. Some tests clear the journal after the setup, so that an
 * exact comparison covers the one change that follows.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>

#include "RecordingComponent.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"

using platform::GameObject;
using platform::Scene;
using testsupport::RecordingComponent;

namespace {

struct LifecycleTest : ::testing::Test {
    Scene scene;
    // Shared by every recorder a test adds through Add, so the position of an entry gives the
    // order of calls across different components and objects.
    std::vector<std::string> journal;

    RecordingComponent& Add(GameObject& object, const std::string& label) {
        return object.AddComponent<RecordingComponent>(journal, label);
    }
    // An absent entry yields journal.size(), one past the last valid index. It therefore compares
    // as later than anything recorded, which is why tests check against the size before trusting
    // an order.
    size_t IndexOf(const std::string& entry) const {
        auto found = std::find(journal.begin(), journal.end(), entry);
        return found == journal.end() ? journal.size() : static_cast<size_t>(found - journal.begin());
    }
    bool Has(const std::string& entry) const { return IndexOf(entry) != journal.size(); }
};

// Fails in its creation hook and again in its frame hook, with different texts, so a test can tell
// from the log which of the two calls was made.
class Throwing : public platform::ComponentOf<Throwing> {
public:
    void OnCreate() override { throw std::runtime_error("broken on create"); }
    void OnFrame() override { throw std::runtime_error("broken on frame"); }
};

}  // namespace

TEST_F(LifecycleTest, EveryCreationHookRunsBeforeAnyFirstFrameHook) {
    GameObject& a = scene.CreateObject("A");
    GameObject& b = a.AddChild("B");
    Add(a, "a");
    Add(b, "b");
    Add(scene.CreateObject("C"), "c");
    scene.Load();
    scene.Frame(1.0 / 60);
    // The maximum is below the journal's size only if all three creation entries exist, since a
    // missing one would raise it to the size. The assertion below thus proves presence as well as
    // giving the last position.
    const size_t lastCreate = std::max({IndexOf("a:create"), IndexOf("b:create"), IndexOf("c:create")});
    const size_t firstFirst = std::min({IndexOf("a:first"), IndexOf("b:first"), IndexOf("c:first")});
    ASSERT_LT(lastCreate, journal.size());
    ASSERT_LT(firstFirst, journal.size());
    EXPECT_LT(lastCreate, firstFirst);
    EXPECT_LT(IndexOf("a:enable"), IndexOf("a:first"));
    EXPECT_LT(IndexOf("a:first"), IndexOf("a:frame"));
}

TEST_F(LifecycleTest, InactiveObjectGetsItsHooksOnFirstActivation) {
    GameObject& panel = scene.CreateObject("Panel");
    // Switched off before the label is attached and the scene loaded, so neither Load nor a whole
    // frame may call a hook on anything beneath the panel.
    panel.SetActive(false);
    Add(panel.AddChild("Label"), "label");
    scene.Load();
    scene.Frame(1.0 / 60);
    EXPECT_TRUE(journal.empty());

    panel.SetActive(true);
    // Activation in a loaded scene runs creation and enabling inside SetActive itself. The
    // first-frame and frame hooks still wait for the next Frame.
    EXPECT_EQ(journal, (std::vector<std::string>{"label:create", "label:enable"}));
    scene.Frame(1.0 / 60);
    EXPECT_TRUE(Has("label:first"));
    EXPECT_TRUE(Has("label:frame"));
}

TEST_F(LifecycleTest, DeactivationDisablesAndReactivationDoesNotCreateAgain) {
    GameObject& panel = scene.CreateObject("Panel");
    Add(panel.AddChild("Inner"), "inner");
    scene.Load();
    scene.Frame(1.0 / 60);
    // Drops the entries of creation and the first frame, so the exact comparison below would
    // expose a repeated create or first hook.
    journal.clear();

    panel.SetActive(false);
    panel.SetActive(true);
    scene.Frame(1.0 / 60);
    EXPECT_EQ(journal, (std::vector<std::string>{"inner:disable", "inner:enable", "inner:frame"}));
}

TEST_F(LifecycleTest, ChildOfInactiveParentStaysInactiveWhenItselfActivated) {
    GameObject& parent = scene.CreateObject("Parent");
    GameObject& child = parent.AddChild("Child");
    Add(child, "child");
    parent.SetActive(false);
    scene.Load();
    // Toggling the child's own flag ends with it switched on, yet the parent is still off.
    // Activity in the hierarchy needs both, so not even the creation hook may run.
    child.SetActive(false);
    child.SetActive(true);
    EXPECT_FALSE(child.IsActiveInHierarchy());
    EXPECT_TRUE(journal.empty());
}

TEST_F(LifecycleTest, DisabledComponentGetsNoFrameButComesBackOnEnable) {
    GameObject& object = scene.CreateObject("Object");
    RecordingComponent& component = Add(object, "c");
    scene.Load();
    // Load has already created and enabled the component, so switching it off records a disable,
    // and the scene's very first frame must pass it by.
    component.SetEnabled(false);
    scene.Frame(1.0 / 60);
    EXPECT_FALSE(Has("c:frame"));
    EXPECT_TRUE(Has("c:disable"));
    component.SetEnabled(true);
    scene.Frame(1.0 / 60);
    EXPECT_TRUE(Has("c:frame"));
}

TEST_F(LifecycleTest, PauseAndQuitReachEveryActiveComponent) {
    Add(scene.CreateObject("A"), "a");
    // Placed on a child object, so the calls must travel down the tree and not stop at the scene's
    // top-level objects.
    Add(scene.CreateObject("B").AddChild("C"), "c");
    scene.Load();
    scene.Pause(true);
    // The same call with false is recorded as a resume, so the two arguments leave different
    // entries.
    scene.Pause(false);
    scene.Quit();
    for (const char* entry : {"a:pause", "c:pause", "a:resume", "c:resume", "a:quit", "c:quit"})
        EXPECT_TRUE(Has(entry)) << entry;
}

TEST_F(LifecycleTest, ComponentAddedToLoadedActiveObjectIsCreatedAtOnce) {
    GameObject& object = scene.CreateObject("Object");
    scene.Load();
    Add(object, "late");
    // No Frame has run yet, so the journal must hold exactly these two entries; a first-frame hook
    // here would mean it had been called too early.
    EXPECT_EQ(journal, (std::vector<std::string>{"late:create", "late:enable"}));
}

TEST_F(LifecycleTest, ExceptionInOneHookIsLoggedAndOthersRun) {
    // The log outlives a single test, so older lines are dropped to make sure the matches below
    // come from this scene.
    platform::Log::ClearRecent();
    GameObject& object = scene.CreateObject("Broken");
    object.AddComponent<Throwing>();
    // Attached behind the throwing component on the same object, so its hooks are reached only if
    // the scene carries on after the exception.
    Add(object, "after");
    scene.Load();
    scene.Frame(1.0 / 60);
    EXPECT_TRUE(Has("after:create"));
    EXPECT_TRUE(Has("after:frame"));
    EXPECT_TRUE(platform::Log::Contains("Exception in OnCreate of Broken (Throwing): broken on create"));
    // The frame hook is still called on a component whose creation hook threw; without that call
    // this text could not be in the log.
    EXPECT_TRUE(platform::Log::Contains("broken on frame"));
}

TEST_F(LifecycleTest, DestroyIsDeferredToTheEndOfTheFrame) {
    GameObject& object = scene.CreateObject("Doomed");
    Add(object, "doomed");
    Add(object.AddChild("Child"), "child");
    scene.Load();
    platform::Ref<GameObject> ref(&object);
    scene.Destroy(object);
    // Destroy only marks the object: until the frame has run, references still resolve and no
    // destroy hook has been called. After the frame `object` dangles, so the test goes on through
    // the Ref and a lookup by name.
    EXPECT_TRUE(ref);
    EXPECT_FALSE(Has("doomed:destroy"));
    scene.Frame(1.0 / 60);
    EXPECT_FALSE(ref);
    EXPECT_EQ(scene.Find("Doomed"), nullptr);
    // Children are torn down before their parent, and a component is disabled before it is
    // destroyed, so a destroy hook can count on its disable hook having run.
    EXPECT_LT(IndexOf("child:destroy"), IndexOf("doomed:destroy"));
    EXPECT_LT(IndexOf("doomed:disable"), IndexOf("doomed:destroy"));
}

TEST_F(LifecycleTest, DestroyedComponentLeavesItsObject) {
    GameObject& object = scene.CreateObject("Object");
    RecordingComponent& component = Add(object, "c");
    scene.Load();
    platform::Ref<platform::Component> ref(&component);
    scene.Destroy(component);
    // Lookup stops returning the component as soon as Destroy is called, although it is only freed
    // during the next frame, when the Ref turns false as well.
    EXPECT_EQ(object.GetComponent<RecordingComponent>(), nullptr);
    scene.Frame(1.0 / 60);
    EXPECT_FALSE(ref);
    EXPECT_TRUE(object.Components().empty());
}

TEST_F(LifecycleTest, InstantiatedCopyRunsItsOwnHooks) {
    GameObject& templateObject = scene.CreateObject("Template");
    Add(templateObject, "t");
    // Switched off before Load, so the template itself stays silent throughout and any entry must
    // come from the copy.
    templateObject.SetActive(false);
    GameObject& list = scene.CreateObject("List");
    scene.Load();
    GameObject& copy = scene.Instantiate(templateObject, list);
    EXPECT_TRUE(journal.empty());  // the copy is inactive like its original
    copy.SetActive(true);
    // The copy carries over the label and writes to the same journal, hence the "t" entries. Its
    // creation hook runs on its own activation, just as for an object built by hand.
    EXPECT_EQ(journal, (std::vector<std::string>{"t:create", "t:enable"}));
    EXPECT_EQ(copy.Path(), "List/Template");
}

TEST_F(LifecycleTest, MessagesReachEveryComponentOfTheObject) {
    GameObject& cell = scene.CreateObject("Cell");
    Add(cell, "first");
    Add(cell, "second");
    Add(cell.AddChild("Child"), "child");
    scene.Load();
    journal.clear();
    cell.SendMessage("ScrollCellIndex", 7);
    // Components receive the message in the order they were added, with the argument passed along.
    // The child's recorder stays out of the list because a message does not descend the tree.
    EXPECT_EQ(journal, (std::vector<std::string>{"first:ScrollCellIndex(7)", "second:ScrollCellIndex(7)"}));
}

TEST_F(LifecycleTest, FixedStepsRunAtFiftyHertzOfSceneTime) {
    struct Counter : platform::ComponentOf<Counter> {
        int steps = 0;
        void OnFixedStep() override { ++steps; }
    };
    Counter& counter = scene.CreateObject("Counter").AddComponent<Counter>();
    scene.Load();
    // Sixty frames of 1/60 s add up to one second, which is 50 steps of 0.02 s. 1/60 has no exact
    // binary form, so the count must also withstand accumulated rounding and not stop at 49.
    for (int frame = 0; frame < 60; ++frame) scene.Frame(1.0 / 60);
    EXPECT_EQ(counter.steps, 50);
    EXPECT_EQ(scene.FixedStepCount(), 50);
    EXPECT_NEAR(scene.FixedStepProgress(), 0, 1e-6);
    scene.Frame(1.0 / 100);
    // 0.01 s is half of a 0.02 s step, so the progress reads 0.5 and no further step is due.
    EXPECT_NEAR(scene.FixedStepProgress(), 0.5, 1e-6);
    // With the scene's time stopped, even a frame of one full second adds no step.
    scene.timeScale = 0;
    scene.Frame(1.0);
    EXPECT_EQ(counter.steps, 50);
    EXPECT_EQ(scene.FixedStepCount(), 50);
}

TEST_F(LifecycleTest, EveryChangeToTheTreeIsSeenByTheNextFrame) {
    GameObject& shown = scene.CreateObject("Shown");
    GameObject& hidden = scene.CreateObject("Hidden");
    hidden.SetActive(false);
    RecordingComponent& first = Add(shown.AddChild("First"), "first");
    scene.Load();
    // Each step changes the tree once after a settled frame; the next frame must see the change.
    struct Step {
        std::function<void()> change;
        std::vector<std::string> expected;
    };
    // The steps build on each other, so their order matters: "added" from the first one appears in
    // every later expectation until the last destroys it. Its entries precede those of "first"
    // because a parent's components run before its children's. Moving "first" to the hidden object
    // and back gives disable and enable without a second create or first hook.
    const Step steps[] = {
        {[&] { Add(shown, "added"); }, {"added:create", "added:enable", "added:first", "added:frame", "first:frame"}},
        {[&] { shown.AddChild("Second"); }, {"added:frame", "first:frame"}},
        {[&] { first.Object().SetSiblingIndex(5); }, {"added:frame", "first:frame"}},
        {[&] { first.Object().SetParent(hidden); }, {"first:disable", "added:frame"}},
        {[&] { first.Object().SetParent(shown); }, {"first:enable", "added:frame", "first:frame"}},
        {[&] { first.SetEnabled(false); }, {"first:disable", "added:frame"}},
        {[&] { scene.Destroy(*shown.GetComponent<RecordingComponent>()); }, {"added:disable", "added:destroy"}},
    };
    for (const Step& step : steps) {
        // Settles the previous change first, so that whatever the scene remembers about the tree
        // is up to date before the next change must invalidate it.
        scene.Frame(1.0 / 60);
        journal.clear();
        step.change();
        scene.Frame(1.0 / 60);
        EXPECT_EQ(journal, step.expected);
    }
}
