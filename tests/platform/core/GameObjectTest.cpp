#include <gtest/gtest.h>

#include <vector>

#include "platform/core/CloneMap.h"
#include "platform/core/Scene.h"

using platform::GameObject;
using platform::Rect;
using platform::RectLayout;
using platform::Scene;

namespace {

// Points at a child of its own object, as a list cell points at its label.
class Labelled : public platform::ComponentOf<Labelled> {
public:
    GameObject* label = nullptr;
    GameObject* outside = nullptr;
    // A copied pointer still names the original's child, so the map swaps it for the copy's. An
    // object outside the cloned subtree has no copy, and its pointer has to come back unchanged.
    void OnCloned(const platform::CloneMap& map) override {
        label = map.Remap(label);
        outside = map.Remap(outside);
    }
};

// Notes its own destruction, to show the order components go in.
class Goodbye : public platform::ComponentOf<Goodbye> {
public:
    Goodbye(std::vector<int>& journal, int id) : journal(&journal), id(id) {}
    ~Goodbye() override { journal->push_back(id); }

private:
    // Written to from the destructor, so the vector must outlive the object that holds this
    // component.
    std::vector<int>* journal;
    int id;
};

}  // namespace

TEST(GameObjectTest, ComponentsGoInTheReverseOrderOfBeingAdded) {
    std::vector<int> journal;
    {
        // The inner block destroys the object before the journal is read.
        GameObject object("Holder");
        for (int id = 1; id <= 3; ++id) object.AddComponent<Goodbye>(journal, id);
    }
    EXPECT_EQ(journal, (std::vector<int>{3, 2, 1}));
}

TEST(GameObjectTest, FindsByPathIndexAndName) {
    Scene scene;
    GameObject& canvas = scene.CreateObject("Canvas");
    GameObject& pages = canvas.AddChild("Pages");
    GameObject& inventory = pages.AddChild("Inventory");
    EXPECT_EQ(scene.Find("Canvas/Pages/Inventory"), &inventory);
    EXPECT_EQ(scene.Find("Canvas/Pages/Missing"), nullptr);
    EXPECT_EQ(canvas.Find("Pages/Inventory"), &inventory);
    EXPECT_EQ(canvas.Child(0), &pages);
    // An index past the last child gives null, so callers can probe without asking for the count
    // first.
    EXPECT_EQ(canvas.Child(1), nullptr);
    EXPECT_EQ(inventory.Path(), "Canvas/Pages/Inventory");
}

TEST(GameObjectTest, SiblingOrderCanBeChanged) {
    Scene scene;
    GameObject& parent = scene.CreateObject("P");
    GameObject& a = parent.AddChild("a");
    GameObject& b = parent.AddChild("b");
    GameObject& c = parent.AddChild("c");
    // The order goes from a, b, c to c, a, b. The index 99 is then clamped to the last place,
    // giving c, b, a, which leaves b at 1.
    c.SetSiblingIndex(0);
    EXPECT_EQ(parent.Child(0), &c);
    EXPECT_EQ(parent.Child(1), &a);
    a.SetSiblingIndex(99);
    EXPECT_EQ(parent.Child(2), &a);
    EXPECT_EQ(b.SiblingIndex(), 1u);
}

TEST(GameObjectTest, ReparentingRefusesToMakeALoop) {
    Scene scene;
    GameObject& a = scene.CreateObject("a");
    GameObject& b = a.AddChild("b");
    // Since b is already a child of a, this would make a ring cut off from the scene. The call
    // must leave the tree as it was, while the later move of b under c, which makes no ring, goes
    // through.
    a.SetParent(b);
    EXPECT_EQ(b.Parent(), &a);
    EXPECT_EQ(scene.Find("a/b"), &b);
    GameObject& c = scene.CreateObject("c");
    b.SetParent(c);
    EXPECT_EQ(scene.Find("c/b"), &b);
    EXPECT_EQ(a.ChildCount(), 0u);
}

TEST(GameObjectTest, CloneCopiesSubtreeAndRemapsInnerReferences) {
    Scene scene;
    GameObject& elsewhere = scene.CreateObject("Elsewhere");
    GameObject& cell = scene.CreateObject("Cell");
    GameObject& label = cell.AddChild("Label");
    label.SetActive(false);
    cell.rect = RectLayout::Centered({10, 20}, {30, 40});
    Labelled& original = cell.AddComponent<Labelled>();
    original.label = &label;
    original.outside = &elsewhere;

    // The caller owns the copy. Its label pointer must lead to its own child, and the child must
    // stay switched off like the one it was copied from.
    std::unique_ptr<GameObject> copy = cell.Clone();
    ASSERT_EQ(copy->ChildCount(), 1u);
    auto* copied = copy->GetComponent<Labelled>();
    ASSERT_NE(copied, nullptr);
    EXPECT_NE(copied, &original);
    EXPECT_EQ(copied->label, copy->Child(0));
    EXPECT_EQ(copied->outside, &elsewhere);
    EXPECT_FALSE(copy->Child(0)->IsActiveSelf());
    EXPECT_EQ(copy->rect.sizeDelta, cell.rect.sizeDelta);
}

TEST(GameObjectTest, LayoutPlacesChildrenByAnchorsPivotAndSize) {
    Scene scene;
    GameObject& panel = scene.CreateObject("Panel");
    panel.rect = RectLayout::Centered({0, 0}, {1000, 500});  // 580..1580 x 290..790
    GameObject& full = panel.AddChild("Full");
    full.rect = RectLayout::Stretch();
    GameObject& corner = panel.AddChild("Corner");
    corner.rect = {{1, 1}, {1, 1}, {1, 1}, {-10, -10}, {100, 50}};
    struct Case {
        GameObject* object;
        Rect expected;
    };
    for (const Case& c :
         {Case{&panel, {580, 290, 1000, 500}}, Case{&full, {580, 290, 1000, 500}}, Case{&corner, {1470, 730, 100, 50}}})
        EXPECT_EQ(c.object->WorldRect(), c.expected) << c.object->Name();
}

TEST(GameObjectTest, ScaleGrowsTheSubtreeAroundThePivot) {
    Scene scene;
    GameObject& panel = scene.CreateObject("Panel");
    panel.rect = RectLayout::Centered({0, 0}, {200, 100});  // centred at 1080, 540
    GameObject& child = panel.AddChild("Child");
    child.rect = {{0, 0}, {0, 0}, {0, 0}, {0, 0}, {20, 10}};  // bottom-left corner of the panel
    // Doubling around the central pivot moves the left edge to 1080 - 200 = 880 and the bottom to
    // 540 - 100 = 440. The child keeps to that corner and grows from 20 x 10 to 40 x 20.
    panel.localScale = {2, 2, 1};
    EXPECT_EQ(panel.WorldRect(), (Rect{880, 440, 400, 200}));
    EXPECT_EQ(child.WorldRect(), (Rect{880, 440, 40, 20}));
}
