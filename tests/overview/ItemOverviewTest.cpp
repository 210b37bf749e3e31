#include <gtest/gtest.h>

#include "catalogue/UpperCase.h"
#include "overview/ItemOverview.h"
#include "overview/StickersPosition.h"
#include "platform/core/Log.h"
#include "platform/scene3d/Material.h"
#include "platform/scene3d/MeshCollider.h"
#include "platform/scene3d/MeshRenderer.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Text.h"
#include "support/GameTestScene.h"
#include "support/TempDir.h"

namespace {

using R = mainDBTypes::RarityGradation;
using C = mainDBTypes::Collection_;

TEST(ItemOverviewLabels, NameLinePatternAndCollection) {
    struct Case {
        std::string name;
        R rarity;
        bool stattrack;
        std::string line;
    } cases[] = {
        {"AKR \"Swirl\"", R::Legendary, false, "AKR \"SWIRL\"  <size=50>LEGENDARY</size>"},
        {"AKR \"Swirl\"", R::Rare, true, "<color=#eead3e>StatTrack </color>AKR \"SWIRL\"  <size=50>RARE</size>"},
        {"Gloves \"Soft 2\"", R::Arcane, false, "GLOVES \"SOFT 2\"  <size=50>ARCANE</size>"},
        {"", R::Common, false, "  <size=50>COMMON</size>"},
    };
    for (const Case& c : cases) EXPECT_EQ(ItemOverview::ComposeItemName(c.name, c.rarity, c.stattrack), c.line);
    const std::pair<int, const char*> patterns[] = {
        {7, "PATTERN: 007"}, {42, "PATTERN: 042"}, {999, "PATTERN: 999"}, {1000, "PATTERN: 1000"}};
    for (const auto& [pattern, label] : patterns) EXPECT_EQ(ItemOverview::ComposePatternLabel(pattern), label);
    // The collection's name as its cases read, not its enumerator.
    EXPECT_EQ(ItemOverview::ComposeCollectionLabel(C::_2Years), "2 Years Collection");
    EXPECT_EQ(ItemOverview::ComposeCollectionLabel(C::HotWinterParty2023), "Hot Winter Party 2023 Collection");
    EXPECT_EQ(ItemOverview::ComposeCollectionLabel(C::DragonRise), "Dragon Rise Collection");
}

TEST(UpperCaseTest, CapitalisesLatinAndRussianLettersAndLeavesTheRestAlone) {
    // The text is UTF-8, where a Russian letter takes two bytes. The long row covers the whole
    // alphabet because ё lies outside the continuous run from а to я. Of the Latin letters, only
    // the unaccented ones change: ö and ß stay as they are.
    const std::pair<std::string, std::string> cases[] = {
        {"Rare", "RARE"},
        {"Легендарный", "ЛЕГЕНДАРНЫЙ"},
        {"абвгдежзийклмнопрстуфхцчшщъыьэюяё", "АБВГДЕЖЗИЙКЛМНОПРСТУФХЦЧШЩЪЫЬЭЮЯЁ"},
        {"АК \"Ёж\" 2", "АК \"ЁЖ\" 2"},
        {"Größe ½", "GRößE ½"},
        {"", ""},
        {"\xD0", "\xD0"},  // a cut-off character passes through
    };
    for (const auto& [text, upper] : cases) EXPECT_EQ(UpperCase(text), upper) << text;
}

class ItemOverviewTest : public ::testing::Test {
protected:
    void SetUp() override {
        mainDBTypes::ObjectInfo::Collection* items = game.catalogue->mainDB_[0].collection.data();
        items[1].texture = {"skin/Swirl"};
        items[1].newUV = true;
        items[0].texture = {"skin/Plain"};
        items[3].texture = {"sticker/Dot"};
        items[4].texture = {"charm/Bell"};
        items[4].mesh = {"mesh/Bell"};
        for (int type = 0; type < mainDBTypes::TypeCount; ++type)
            game.catalogue->patternMasks.push_back({"mask/" + std::to_string(type)});
        game.catalogue->rarityColor[2] = platform::Color::FromBytes(75, 105, 255);
        game.catalogue->mainDB_[0].collectionIcon = {"badge/Fable"};
        overview = &game.managers->AddComponent<ItemOverview>();
        platform::GameObject& root = game.scene.CreateObject("Overview");
        overview->mainObj = &root;
        overview->itemName = &root.AddChild("Name").AddComponent<platform::Text>();
        overview->collectionName = &root.AddChild("Collection").AddComponent<platform::Text>();
        overview->collectionIcon = &root.AddChild("Icon").AddComponent<platform::Image>();
        overview->light_ = &root.AddChild("Light").AddComponent<platform::Image>();
        overview->patternO = &root.AddChild("Pattern");
        overview->patternO->AddChild("Background");
        patternLabel = &overview->patternO->AddChild("Label").AddComponent<platform::Text>();
        overview->patternLabel = patternLabel;
        overview->stattrackO = &root.AddChild("StatTrack");
        overview->transparentSprite = {"art/transparent"};
        BuildModels(root);
        root.SetActive(false);
        game.Load();
    }

    // An AKR with both layouts and a counter, the sticker and charm models; no Gloves model.
    void BuildModels(platform::GameObject& root) {
        overview->material = std::make_shared<platform::Material>("Skin");
        overview->stickerMaterial = std::make_shared<platform::Material>("Lit");
        overview->charmMaterial = std::make_shared<platform::Material>("Lit");
        overview->models = &root.AddChild("models");
        platform::GameObject& akr = overview->models->AddChild("AKR");
        // The counter has to be the first child, since the layout test reads it as child 0.
        akr.AddChild("StatTrack");
        akr.AddChild("old");
        akr.AddChild("new");
        auto& layout = akr.AddComponent<StickersPosition>();
        for (size_t i = 0; i < 4; ++i) {
            // The x values run 0, 0.1, 0.2, 0.3, so a sticker placed on the wrong slot gives a
            // different position.
            layout.positions[i] = {0.1f * static_cast<float>(i), 0.02f, 0.03f};
            layout.scale[i] = {0.08f, 0.08f, 1};
        }
        layout.charmPos = {-0.2f, -0.1f, 0.04f};
        overview->models->AddChild("Sticker");
        platform::GameObject& charmModel = overview->models->AddChild("Charm");
        for (const char* piece : {"Ring", "Chain", "Clip", "Body"}) charmModel.AddChild(piece);
        // Child 3 is the last piece, Body; it alone gets a renderer, and the charm's mesh is
        // expected there.
        charmBody = &charmModel.Child(3)->AddComponent<platform::MeshRenderer>();
        for (size_t i = 0; i < 4; ++i) {
            overview->stickersMaterial[i] = std::make_shared<platform::Material>("StickerSlot");
            overview->stickers[i] = &root.AddChild("Slot" + std::to_string(i));
            overview->stickerIcon[i] = &root.AddChild("Icon" + std::to_string(i)).AddComponent<platform::Image>();
        }
        overview->charmMain = &root.AddChild("CharmMain");
        overview->charm = &overview->charmMain->AddComponent<platform::MeshRenderer>();
        overview->charmCollider = &overview->charmMain->AddComponent<platform::MeshCollider>();
        // Hidden at first, so a visible charm can only come from opening an item that has one.
        overview->charmMain->SetActive(false);
    }

    // The result is dereferenced at once, so the name must be one of the models added in
    // BuildModels.
    platform::GameObject& Model(const char* name) const { return *overview->models->ChildNamed(name); }
    // Lists names in child order and looks at each model's own active flag, so the result does not
    // depend on whether the screen around it is shown.
    std::vector<std::string> ShownModels() const {
        std::vector<std::string> shown;
        for (size_t i = 0; i < overview->models->ChildCount(); ++i)
            if (overview->models->Child(i)->IsActiveSelf()) shown.push_back(overview->models->Child(i)->Name());
        return shown;
    }
    static ItemInfo::Info Item(std::string name, bool stattrack = false) {
        ItemInfo::Info info;
        info.name = std::move(name);
        info.stattrack = stattrack;
        return info;
    }
    // Two stickers (slots 0 and 2) and the charm, as the inventory keeps them.
    static ItemInfo::Info Decorated() {
        ItemInfo::Info info = Item("AKR \"Swirl\"");
        // There is one entry per slot and an empty string leaves the slot free. 0/3 leads to the
        // item textured sticker/Dot.
        info.stickers = {"0/3", "", "0/3", ""};
        info.charm = {"0/4"};
        return info;
    }

    // Must stay above the game: members are built in this order and destroyed in reverse, so the
    // directory exists before the game takes its path and outlives it.
    testsupport::TempDir dir;
    testsupport::GameTestScene game{dir.Path()};
    // The scene owns the objects behind these pointers; they are set in SetUp and stay valid as
    // long as the game does.
    ItemOverview* overview = nullptr;
    platform::Text* patternLabel = nullptr;
    platform::MeshRenderer* charmBody = nullptr;
};

TEST_F(ItemOverviewTest, ShowsADropWithItsPatternStatTrackAndRarityGlow) {
    ItemInfo::Info info;
    info.name = "AKR \"Swirl\"";
    info.stattrack = true;
    overview->OpenOverview(info, 7);
    EXPECT_TRUE(overview->mainObj->IsActiveSelf());
    EXPECT_TRUE(overview->stattrackO->IsActiveSelf());
    EXPECT_TRUE(overview->patternO->IsActiveSelf());
    EXPECT_EQ(patternLabel->text, "PATTERN: 007");
    EXPECT_EQ(overview->itemName->text, "<color=#eead3e>StatTrack </color>AKR \"SWIRL\"  <size=50>RARE</size>");
    EXPECT_EQ(overview->collectionName->text, "Fable Collection");
    EXPECT_EQ(overview->collectionIcon->sprite.name, "badge/Fable");
    EXPECT_EQ(overview->light_->color, platform::Color::FromBytes(75, 105, 255));
    overview->CloseOverview();
    EXPECT_FALSE(overview->mainObj->IsActiveSelf());
}

TEST_F(ItemOverviewTest, PatternZeroDrawsAFreshNumberAndAPlainItemHidesTheBadge) {
    ItemInfo::Info swirl;
    swirl.name = "AKR \"Swirl\"";
    // Pattern 0 stands for none given, so opening draws one. Scripting the draw to 5 makes the
    // label predictable.
    game.Random().Script({5});
    overview->OpenOverview(swirl, 0);
    EXPECT_EQ(patternLabel->text, "PATTERN: 005");
    EXPECT_FALSE(overview->stattrackO->IsActiveSelf());
    ItemInfo::Info plain;
    plain.name = "AKR \"Plain\"";
    // The plain item has no pattern art, so its badge must go away even though the previous item
    // had switched it on.
    overview->OpenOverview(plain, 0);
    EXPECT_FALSE(overview->patternO->IsActiveSelf());
    EXPECT_EQ(game.Random().ScriptedLeft(), 0u);
}

TEST_F(ItemOverviewTest, AnUnknownItemOrCollectionShowsTheEmptyRecord) {
    ItemInfo::Info unknown;
    unknown.name = "Nothing";
    // 99 is no valid collection. The name falls back to an empty Common record and the collection
    // label to the first collection, without an error.
    unknown.collection = static_cast<C>(99);
    overview->OpenOverview(unknown, 3);
    EXPECT_EQ(overview->itemName->text, "  <size=50>COMMON</size>");
    EXPECT_EQ(overview->collectionName->text, "Fable Collection");
}

TEST(ItemOverviewPattern, OffsetIsATenthPlusAHundredthAndPatternsAHundredApartDifferByWholeTextures) {
    const struct {
        int pattern;
        glm::vec2 offset;
    } cases[] = {{0, {0, 0}}, {1, {0.11f, 0.09f}}, {7, {0.77f, 0.63f}}, {360, {39.6f, 32.4f}}, {500, {55, 45}}};
    for (const auto& c : cases) {
        const glm::vec2 offset = ItemOverview::ComputePatternOffset(c.pattern);
        EXPECT_NEAR(offset.x, c.offset.x, 1e-4f) << c.pattern;
        EXPECT_NEAR(offset.y, c.offset.y, 1e-4f) << c.pattern;
    }
    for (int pattern : {1, 7, 250, 899}) {
        const glm::vec2 step =
            ItemOverview::ComputePatternOffset(pattern + 100) - ItemOverview::ComputePatternOffset(pattern);
        EXPECT_NEAR(step.x, 11, 1e-3f) << pattern;
        EXPECT_NEAR(step.y, 9, 1e-3f) << pattern;
    }
}

TEST_F(ItemOverviewTest, ThePatternPlacesAndTurnsTheOverlayUnderTheTypesMask) {
    // The angle is the pattern modulo 360: 360 gives 0, 500 gives 140, and 999 gives 999 - 720 =
    // 279.
    const std::pair<int, float> angles[] = {{1, 1}, {7, 7}, {360, 0}, {500, 140}, {999, 279}};
    for (const auto& [pattern, angle] : angles) {
        overview->OpenOverview(Item("AKR \"Swirl\""), pattern);
        const platform::Material& skin = *overview->material;
        EXPECT_EQ(skin.GetTexture(platform::Material::MainTexture).name, "skin/Swirl");
        EXPECT_EQ(skin.GetTexture(ItemOverview::MaskProperty).name, "mask/0");
        EXPECT_EQ(skin.GetTexture(ItemOverview::OverlayProperty).name, "pattern/AKR \"Swirl\"");
        // Compared exactly, because both sides come from the same function; its values are checked
        // in the test above.
        EXPECT_EQ(skin.GetTextureOffset(ItemOverview::OverlayProperty), ItemOverview::ComputePatternOffset(pattern));
        EXPECT_EQ(skin.GetFloat(ItemOverview::AngleProperty), angle) << pattern;
    }
}

TEST_F(ItemOverviewTest, AnItemWithoutPatternArtGetsBlankLayersButStillTheOffsetAndAngle) {
    // The angle still wraps without art: 412 - 360 = 52. Mask and overlay are replaced by the
    // transparent sprite, so no layer of an earlier item can remain.
    overview->OpenOverview(Item("AKR \"Plain\""), 412);
    const platform::Material& skin = *overview->material;
    EXPECT_EQ(skin.GetTexture(ItemOverview::MaskProperty).name, "art/transparent");
    EXPECT_EQ(skin.GetTexture(ItemOverview::OverlayProperty).name, "art/transparent");
    EXPECT_EQ(skin.GetTextureOffset(ItemOverview::OverlayProperty), ItemOverview::ComputePatternOffset(412));
    EXPECT_EQ(skin.GetFloat(ItemOverview::AngleProperty), 52);
    EXPECT_FALSE(overview->patternO->IsActiveSelf());
}

TEST_F(ItemOverviewTest, TheLayoutFlagPicksOldOrNewAndStatTrackShowsTheCounter) {
    overview->OpenOverview(Item("AKR \"Swirl\"", true), 5);
    EXPECT_EQ(ShownModels(), std::vector<std::string>{"AKR"});
    EXPECT_TRUE(Model("AKR").Child(0)->IsActiveSelf());
    EXPECT_FALSE(Model("AKR").ChildNamed("old")->IsActiveSelf());
    EXPECT_TRUE(Model("AKR").ChildNamed("new")->IsActiveSelf());
    // Both items share one AKR model, so the second opening has to undo the first: hide the
    // counter and swap the layouts.
    overview->OpenOverview(Item("AKR \"Plain\""), 5);
    EXPECT_FALSE(Model("AKR").Child(0)->IsActiveSelf());
    EXPECT_TRUE(Model("AKR").ChildNamed("old")->IsActiveSelf());
    EXPECT_FALSE(Model("AKR").ChildNamed("new")->IsActiveSelf());
}

TEST_F(ItemOverviewTest, ATypeWithoutAModelShowsNoneButStillFillsTheLabels) {
    // Opening an AKR first leaves a model on show, so the next opening must hide it even though it
    // has no Gloves model to put in its place.
    overview->OpenOverview(Item("AKR \"Plain\""), 5);
    overview->OpenOverview(Item("Gloves \"Soft\""), 5);
    EXPECT_TRUE(ShownModels().empty());
    EXPECT_EQ(overview->itemName->text, "GLOVES \"SOFT\"  <size=50>EPIC</size>");
}

TEST_F(ItemOverviewTest, StickerAndCharmItemsUseTheirOwnModels) {
    overview->OpenOverview(Item("Sticker \"Dot\""), 0);
    EXPECT_EQ(ShownModels(), std::vector<std::string>{"Sticker"});
    // A sticker item is drawn with the sticker material, while a charm item opened by itself uses
    // the same material as the weapon skins.
    EXPECT_EQ(overview->stickerMaterial->GetTexture(platform::Material::MainTexture).name, "sticker/Dot");
    overview->OpenOverview(Item("Charm \"Bell\""), 0);
    EXPECT_EQ(ShownModels(), std::vector<std::string>{"Charm"});
    EXPECT_EQ(charmBody->mesh.name, "mesh/Bell");
    EXPECT_EQ(overview->material->GetTexture(platform::Material::MainTexture).name, "charm/Bell");
}

TEST_F(ItemOverviewTest, ADropShowsNoStickersOrCharmAndLeavesTheSlotsWhereTheyAre) {
    // A position no layout contains, used as a marker: if opening the drop placed the slots, it
    // would be overwritten.
    overview->stickers[0]->localPosition = {9, 9, 9};
    // The item does carry stickers and a charm; they stay hidden because the inventory flag was
    // not set.
    overview->OpenOverview(Decorated(), 5);
    for (size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(overview->stickersMaterial[i]->GetTexture(ItemOverview::StickerArtProperty).name, "art/transparent");
        EXPECT_EQ(overview->stickerIcon[i]->color.a, 0);
    }
    EXPECT_FALSE(overview->charmMain->IsActiveSelf());
    EXPECT_EQ(overview->stickers[0]->localPosition, glm::vec3(9, 9, 9));
}

TEST_F(ItemOverviewTest, AnOwnedItemShowsItsStickersAndCharmOnTheModelsSlots) {
    // The flag has to be set before opening, because opening is what fills the slots.
    overview->SetInventoryFlag(true);
    overview->OpenOverview(Decorated(), 5);
    const char* expected[] = {"sticker/Dot", "art/transparent", "sticker/Dot", "art/transparent"};
    for (size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(overview->stickersMaterial[i]->GetTexture(ItemOverview::StickerArtProperty).name, expected[i]) << i;
        // Slots are placed for all four indexes, including the two that hold no sticker.
        EXPECT_EQ(overview->stickers[i]->localPosition, Model("AKR").GetComponent<StickersPosition>()->positions[i]);
        EXPECT_EQ(overview->stickers[i]->localScale, glm::vec3(0.08f, 0.08f, 1));
    }
    EXPECT_EQ(overview->stickerIcon[0]->color.a, 1);
    EXPECT_EQ(overview->stickerIcon[0]->sprite.name, "sticker/Dot");
    EXPECT_EQ(overview->stickerIcon[1]->color.a, 0);
    EXPECT_TRUE(overview->charmMain->IsActiveSelf());
    EXPECT_EQ(overview->charmMain->localPosition, glm::vec3(-0.2f, -0.1f, 0.04f));
    // A hanging charm has its own material, so its texture does not replace the weapon's skin on
    // the main one.
    EXPECT_EQ(overview->charmMaterial->GetTexture(platform::Material::MainTexture).name, "charm/Bell");
    EXPECT_EQ(overview->charm->mesh.name, "mesh/Bell");
    EXPECT_EQ(overview->charmCollider->mesh.name, "mesh/Bell");

    // Another owned item without a charm leaves the last one hanging until the screen closes.
    overview->OpenOverview(Item("AKR \"Plain\""), 5);
    EXPECT_TRUE(overview->charmMain->IsActiveSelf());
    overview->CloseOverview();
    EXPECT_FALSE(overview->charmMain->IsActiveSelf());
    // With the flag cleared, the next opening counts as a drop again unless the caller sets it
    // anew.
    EXPECT_FALSE(overview->fromInventrory);
}

TEST_F(ItemOverviewTest, AnEntryOpensWithItsOwnPatternAndAnUnknownCellOpensNothing) {
    // The entry carries pattern 42, so the label shows that number instead of a drawn one.
    const ItemData entry("AKR \"Swirl\"", mainDBTypes::Collection_::Fable, 12, {"", "", "", ""}, {""}, 42, false);
    overview->OpenOverview(entry, false, "", false);
    EXPECT_EQ(patternLabel->text, "PATTERN: 042");
    overview->CloseOverview();
    // The object's name does not give an entry number. The screen was closed just before, so it
    // must still be closed afterwards.
    platform::GameObject& strayCell = game.scene.CreateObject("not a number");
    overview->OpenOverview(&strayCell, false, "", false);
    EXPECT_FALSE(overview->mainObj->IsActiveSelf());
}

TEST_F(ItemOverviewTest, GpnLogsEveryTexturePropertyOfTheSkin) {
    overview->OpenOverview(Item("AKR \"Swirl\""), 5);
    platform::Log::ClearRecent();
    overview->GPN();
    std::vector<std::string> lines;
    for (const platform::LogLine& line : platform::Log::Recent()) lines.push_back(line.text);
    EXPECT_EQ(lines, (std::vector<std::string>{"_MainTex", "_Mask", "_Overlay", "_Surface"}));
}

TEST_F(ItemOverviewTest, ASlotNamingNoCatalogueItemStaysBlank) {
    overview->SetInventoryFlag(true);
    ItemInfo::Info info = Decorated();
    // The references fail in different ways: an unknown item, a collection that is not a number,
    // an empty slot and an unknown collection. The charm lacks its item number.
    info.stickers = {"0/99", "x/1", "", "35/0"};
    info.charm = {"7/"};
    overview->OpenOverview(info, 5);
    for (size_t i = 0; i < 4; ++i)
        EXPECT_EQ(overview->stickersMaterial[i]->GetTexture(ItemOverview::StickerArtProperty).name, "art/transparent");
    EXPECT_FALSE(overview->charmMain->IsActiveSelf());
}

}  // namespace
