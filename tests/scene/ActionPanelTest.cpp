/*
 * Checks the panel of actions that opens when an inventory cell is tapped. SetUp joins the real
 * inventory page and panel to the case screen scene and fills it with an item, a case and another
 * item; tests then tap cells through the pointer input or call OpenAddition directly. They read
 * which actions are offered, where the panel lands and what an action opens. Each successful
 * opening also raises a stored count, and every tenth one shows an interstitial ad.
 */
#include <gtest/gtest.h>

#include "ads/yads_inter.h"
#include "art/BuiltInArt.h"
#include "inventory/InventoryCallback.h"
#include "localization/LocalizedText.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Image.h"
#include "scene/RoomLinks.h"
#include "scene/inventory/ActionPanel.h"
#include "scene/inventory/InventoryPage.h"
#include "support/CaseScreenScene.h"
#include "support/TempDir.h"

using platform::GameObject;

namespace {

// The case screen scene with the real inventory page and action panel on top, wired as the game does.
class ActionPanelTest : public ::testing::Test {
protected:
    // The page, the panel and the ad placement are built and wired before Load, so they start up
    // together with the scene. The entries are created after it.
    void SetUp() override {
        const scene::InventoryPageParts page = scene::BuildInventoryPage(*screen.canvas);
        panel = scene::BuildActionPanel(*screen.canvas);
        screen.inventory->scroll = page.scroll;
        scroll = page.scroll;
        scene::WireActionPanel(*screen.inventory, panel);
        scene::LinkInventoryUpward(*screen.inventory);
        screen.game.managers->AddComponent<yads_inter>().adUnitIdAndroid = "inter-unit";
        screen.Load();
        // The order of these three calls fixes the indexes the tests use: 0 and 2 are items, 1 is
        // the case. Items 0 and 2 also sit at those positions in the collection, so one index
        // serves for both. The frame afterwards lets the cells bind to the entries.
        screen.inventory->CreateItem(Item(0), 0, std::nullopt, false, std::nullopt, 0, false);
        screen.inventory->CreateCase("\"Fable\" Case", false);
        screen.inventory->CreateItem(Item(2), 0, std::nullopt, false, std::nullopt, 0, false);
        screen.Frames(1);
    }

    const mainDBTypes::ObjectInfo::Collection& Item(size_t position) {
        return screen.game.catalogue->mainDB_[0].collection[position];
    }
    platform::PointerInput& Input() { return *screen.game.scene.GetSystem<platform::PointerInput>(); }
    // The bound inventory cell showing entry `index`.
    GameObject& Cell(int index) {
        GameObject* found = FindCell(*scroll, std::to_string(index));
        if (!found) throw std::runtime_error("no cell " + std::to_string(index));
        return *found;
    }
    // Searches depth first. A matching name isn't enough: the object must be active and carry an
    // InventoryCallback, so hidden cells and other objects with the same name are passed over.
    static GameObject* FindCell(GameObject& from, const std::string& name) {
        for (size_t i = 0; i < from.ChildCount(); ++i) {
            GameObject& child = *from.Child(i);
            if (child.IsActiveInHierarchy() && child.Name() == name && child.GetComponent<InventoryCallback>())
                return &child;
            if (GameObject* deeper = FindCell(child, name)) return deeper;
        }
        return nullptr;
    }
    // Goes through the real pointer input, and the frame after it lets the tap take effect. A
    // failed assertion here ends only this helper, so the test itself goes on.
    void Tap(GameObject& target) {
        ASSERT_TRUE(Input().TapObject(target)) << target.Path();
        screen.Frames(1);
    }
    // The content list is indexed by the numeric value of the action, so its order has to follow
    // the enum.
    bool Shown(AdditionAction action) const { return panel.content[static_cast<size_t>(action)]->IsActiveSelf(); }
    bool AdShowing() const {
        // Compares the ad unit so that an ad from another placement doesn't count.
        auto showing = screen.game.services.adNetwork.CurrentlyShowing();
        return showing && showing->adUnitId == "inter-unit";
    }

    // dir is declared before screen because the scene is built from its path and has to be
    // destroyed first.
    testsupport::TempDir dir;
    testsupport::CaseScreenScene screen{dir.Path()};
    scene::ActionPanelParts panel;
    GameObject* scroll = nullptr;
};

TEST_F(ActionPanelTest, TappingACaseOffersOpeningAndOpeningShowsThatCase) {
    GameObject& cell = Cell(1);
    Tap(cell);
    ASSERT_TRUE(panel.parent->IsActiveSelf());
    EXPECT_EQ(screen.inventory->targetNow, &cell);
    EXPECT_TRUE(Shown(AdditionAction::Open));
    EXPECT_FALSE(Shown(AdditionAction::Inspect));
    ASSERT_FALSE(screen.screen.casino->IsActiveSelf());
    Tap(*panel.content[static_cast<size_t>(AdditionAction::Open)]);
    EXPECT_TRUE(screen.screen.casino->IsActiveSelf());
    EXPECT_EQ(screen.logic->CurrentCase().name, "\"Fable\" Case");
    EXPECT_TRUE(screen.screen.openButton->Object().IsActiveSelf()) << "an owned case opens, it is not bought";
}

TEST_F(ActionPanelTest, TappingAnItemOffersInspectingAndInspectingShowsThatItem) {
    for (int index : {0, 2}) {
        Tap(Cell(index));
        ASSERT_TRUE(panel.parent->IsActiveSelf()) << index;
        EXPECT_TRUE(Shown(AdditionAction::Inspect)) << index;
        EXPECT_FALSE(Shown(AdditionAction::Open)) << index;
        // Cleared in each round, since the first inspection leaves it true and the second would
        // then prove nothing.
        ItemOverview::instance->fromInventrory = false;
        Tap(*panel.content[static_cast<size_t>(AdditionAction::Inspect)]);
        EXPECT_FALSE(panel.parent->IsActiveSelf()) << index;
        EXPECT_TRUE(ItemOverview::instance->fromInventrory) << index;
        EXPECT_EQ(ItemOverview::instance->itemDBinfo.name, Item(static_cast<size_t>(index)).name) << index;
    }
}

TEST_F(ActionPanelTest, ATapOutsideThePanelClosesIt) {
    Tap(Cell(0));
    ASSERT_TRUE(panel.parent->IsActiveSelf());
    Input().QueuePointerDown({4, 4});
    Input().QueuePointerUp({4, 4});
    screen.Frames(1);
    EXPECT_FALSE(panel.parent->IsActiveSelf());
    // The tap that closes the panel must not open anything else.
    EXPECT_FALSE(screen.screen.casino->IsActiveSelf());
}

TEST_F(ActionPanelTest, ACellThatNamesNoEntryDoesNothing) {
    GameObject& cell = Cell(0);
    // A cell's name is the index of its entry. These names cover text, nothing, a number with
    // trailing text, an index beyond the three entries and a negative one; each must be refused
    // before targetNow is set.
    for (const char* name : {"cell", "", "1x", "99", "-1"}) {
        cell.SetName(name);
        EXPECT_FALSE(screen.inventory->OpenAddition(&cell)) << name;
        EXPECT_FALSE(panel.parent->IsActiveSelf()) << name;
        EXPECT_EQ(screen.inventory->targetNow, nullptr) << name;
    }
    // Refused openings aren't counted, so the key doesn't even exist.
    EXPECT_FALSE(screen.game.services.prefs.HasKey("countclick"));
}

TEST_F(ActionPanelTest, EveryTenthOpeningAsksForTheInterstitial) {
    screen.Frames(90);  // the placement has its ad loaded
    GameObject& cell = Cell(0);
    // Calls OpenAddition directly, so each round is exactly one opening. The count is stored each
    // time, and the ad shows at 10 but not at 1 to 9.
    for (int opening = 1; opening <= 10; ++opening) {
        ASSERT_TRUE(screen.inventory->OpenAddition(&cell));
        screen.inventory->CloseAddition();
        screen.Frames(1);
        EXPECT_EQ(screen.game.services.prefs.GetInt("countclick"), opening);
        EXPECT_EQ(AdShowing(), opening == 10) << opening;
    }
}

TEST_F(ActionPanelTest, TheCountGoesOnFromTheStoredValue) {
    screen.Frames(90);
    // Starting from 18, the next opening gives 19 and no ad, and the one after gives 20 and the
    // ad. The multiple of ten is therefore taken from the stored count, not from openings in this
    // session.
    screen.game.services.prefs.SetInt("countclick", 18);
    screen.inventory->OpenAddition(&Cell(0));
    screen.Frames(1);
    EXPECT_EQ(screen.game.services.prefs.GetInt("countclick"), 19);
    EXPECT_FALSE(AdShowing());
    // The panel is still open from the first call; opening it again counts all the same.
    screen.inventory->OpenAddition(&Cell(0));
    screen.Frames(1);
    EXPECT_EQ(screen.game.services.prefs.GetInt("countclick"), 20);
    EXPECT_TRUE(AdShowing());
}

TEST_F(ActionPanelTest, ThePanelOpensTowardsTheRoomBesideTheFinger) {
    struct Case {
        glm::vec2 finger;  // screen pixels; the test screen is the canvas's size
        bool opensRight;
    };
    // The side changes somewhere between x = 1650 and x = 1670. Left of that there is room to the
    // right of the finger; beyond it the panel has to open leftwards.
    const Case cases[] = {{{300, 700}, true}, {{1650, 200}, true}, {{1670, 400}, false}, {{2100, 900}, false}};
    for (const Case& c : cases) {
        Input().QueuePointerMove(c.finger);
        screen.Frames(1);
        ASSERT_TRUE(screen.inventory->OpenAddition(&Cell(0)));
        EXPECT_EQ(panel.panel->Child(0)->IsActiveSelf(), c.opensRight) << c.finger.x;
        EXPECT_EQ(panel.panel->Child(2)->IsActiveSelf(), !c.opensRight) << c.finger.x;
        // The pivot sits on the edge next to the finger: x = 0 makes the panel extend to the right
        // of the point, x = 1 to the left.
        EXPECT_EQ(panel.panel->rect.pivot, glm::vec2(c.opensRight ? 0.0f : 1.0f, 0.5f)) << c.finger.x;
        // The position is measured from the middle of the canvas, so a finger at (300, 700) gives
        // (300 - 1080, 700 - 540) = (-780, 160).
        EXPECT_EQ(panel.panel->rect.anchoredPosition, c.finger - glm::vec2(1080, 540)) << c.finger.x;
        screen.inventory->CloseAddition();
    }
}

TEST_F(ActionPanelTest, EveryActionShowsAGlyphAndALabelAndTheOfferedOnesStackWithoutHoles) {
    for (GameObject* control : panel.content) {
        ASSERT_NE(control, nullptr);
        const auto* icon = control->ChildNamed("Icon")->GetComponent<platform::Image>();
        // An icon whose sprite name has no built-in art would show no glyph, so each name is tried
        // against the art maker.
        EXPECT_TRUE(art::MakeBuiltInArt(icon->sprite.name).has_value()) << control->Name() << ": " << icon->sprite.name;
        const auto* label = control->ChildNamed("Label")->GetComponent<LocalizedText>();
        ASSERT_NE(label, nullptr) << control->Name();
        EXPECT_FALSE(label->Key().empty()) << control->Name();
    }
    // A weapon: sell, inspect and use. The test catalogue paints every rarity white, so its frame
    // shows the Arcane colour too and it offers no craft-up.
    Tap(Cell(0));
    // Follows the stack from the top: the first visible control sits at 0 and each next one lower
    // by the height of the one above plus a gap of 12. With a height of 100, for example, the
    // second would be at -112.
    float nextTop = 0;
    int shown = 0;
    for (size_t i = 0; i < panel.content[0]->Parent()->ChildCount(); ++i) {
        const GameObject& control = *panel.content[0]->Parent()->Child(i);
        // Hidden controls are skipped without moving nextTop, so one that still took up room would
        // make the next position differ.
        if (!control.IsActiveSelf()) continue;
        EXPECT_EQ(control.rect.anchoredPosition.y, nextTop) << control.Name();
        nextTop -= control.rect.sizeDelta.y + 12;
        ++shown;
    }
    EXPECT_EQ(shown, 3);
    EXPECT_TRUE(Shown(AdditionAction::Sell));
    EXPECT_FALSE(Shown(AdditionAction::Craft));
}

}  // namespace
