#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "catalogue/AccountEngine.h"
#include "catalogue/SaveLimits.h"
#include "inventory/InventoryEngine.h"
#include "market/StoreEngine.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Slider.h"
#include "platform/widgets/Text.h"
#include "support/GameTestScene.h"
#include "support/TempDir.h"

namespace {

using Currency = mainDBTypes::Currency;
using CaseType = mainDBTypes::CaseType;

// Two different colours, so that the tint test can tell the gold slot from the coin slot.
const platform::Color GoldColor = platform::Color::FromBytes(200, 160, 40);
const platform::Color SilverColor = platform::Color::FromBytes(180, 180, 190);

class StoreEngineTest : public ::testing::Test {
protected:
    void SetUp() override {
        game.catalogue->rarityColor[6] = GoldColor;
        game.catalogue->rarityColor[7] = SilverColor;
        for (CaseType type : {CaseType::Box, CaseType::StickerPack, CaseType::CharmPack}) {
            // Taken by value, since push_back below may move the vector's elements. The three
            // extras cost 40, while the original "Fable" Case costs 100, the figure behind the
            // sums in the tests.
            mainDBTypes::CaseInfo extra = game.catalogue->caseDB_[0];
            extra.name = "\"Fable\" " + std::string(EnumName(type));
            extra.caseType = type;
            extra.price = 40;
            game.catalogue->caseDB_.push_back(extra);
        }
        account = &game.managers->AddComponent<AccountEngine>();
        game.managers->AddComponent<InventoryEngine>();
        store = &game.managers->AddComponent<StoreEngine>();
        // Has to precede the load, so that the store's panel pointers are set when the creation
        // hooks run.
        BuildPanel();
        game.Load();
        game.Frames(1);
        account->adPanel = &game.scene.CreateObject("OfferPanel");
        account->adPanel->SetActive(false);
    }

    void BuildPanel() {
        platform::GameObject& root = game.scene.CreateObject("PurchasePanel");
        auto& panel = store->purchasePanel;
        panel.mainObject = &root;
        platform::GameObject& content = root.AddChild("Content");
        panel.caseIcon = &content.AddChild("Icon").AddComponent<platform::Image>();
        platform::GameObject& tint = content.AddChild("Tint");
        panel.nameBar = &tint.AddComponent<platform::Image>();
        panel.caseName = &tint.AddChild("Name").AddComponent<platform::Text>();
        panel.notEnoughText = &root.AddChild("NotEnough");
        panel.currencyIcon = &root.AddChild("Currency").AddComponent<platform::Image>();
        panel.qty = &root.AddChild("Qty").AddComponent<platform::Text>();
        panel.price = &root.AddChild("Price").AddComponent<platform::Text>();
        panel.qtySlider = &root.AddChild("Slider").AddComponent<platform::Slider>();
        panel.qtySlider->SetMaxValue(100);
        panel.qtySlider->SetMinValue(1);
        panel.qtySlider->SetWholeNumbers(true);
        StoreEngine* target = store;
        panel.qtySlider->onValueChanged.AddListener([target](float) { target->EditValueBySlider(); });
        root.SetActive(false);
    }

    const platform::Color& Tint() const { return store->purchasePanel.nameBar->color; }
    size_t CasesNamed(const std::string& name) const {
        size_t count = 0;
        for (const ItemData& entry : game.player->saveData.itemData) count += entry.info.name == name;
        return count;
    }

    // Built before the game, which needs its path, and removed after it.
    testsupport::TempDir dir;
    testsupport::GameTestScene game{dir.Path()};
    AccountEngine* account = nullptr;
    StoreEngine* store = nullptr;
};

// Copies of the "Fable" Case (100 Gold each) bought with a balance that covers them, falls short or is
// exactly enough.
struct Buying {
    const char* name;
    double gold;
    int copies;
    bool covered;
    double goldAfter;
};

class StoreEngineBuyingTest : public StoreEngineTest, public ::testing::WithParamInterface<Buying> {};

TEST_P(StoreEngineBuyingTest, ACoveredPurchaseChargesOnceAndAddsTheCopiesAShortOneNothing) {
    const Buying& buying = GetParam();
    game.player->SetGold(buying.gold);
    store->OpenCasePurchasePanel("\"Fable\" Case");
    store->purchasePanel.qtySlider->SetValue(static_cast<float>(buying.copies));
    EXPECT_EQ(store->purchasePanel.qty->text, std::to_string(buying.copies));
    EXPECT_EQ(store->purchasePanel.price->text, std::to_string(100 * buying.copies));
    EXPECT_EQ(store->purchasePanel.notEnoughText->IsActiveSelf(), !buying.covered);
    store->PurchaseCase();
    EXPECT_DOUBLE_EQ(game.player->Gold(), buying.goldAfter);
    EXPECT_EQ(CasesNamed("\"Fable\" Case"), buying.covered ? static_cast<size_t>(buying.copies) : 0u);
    if (buying.covered) {
        EXPECT_EQ(game.player->saveData.itemData.back().type, mainDBTypes::ItemType::Case);
    }
    // A short balance keeps the panel open under the offer to earn more.
    EXPECT_EQ(store->purchasePanel.mainObject->IsActiveSelf(), !buying.covered);
    EXPECT_EQ(account->adPanel->IsActiveSelf(), !buying.covered);
}

INSTANTIATE_TEST_SUITE_P(Balances, StoreEngineBuyingTest,
                         ::testing::Values(Buying{"ThreeWith1000", 1000, 3, true, 700},
                                           Buying{"ThreeWith250", 250, 3, false, 250},
                                           Buying{"TwoWithExactly200", 200, 2, true, 0}),
                         [](const ::testing::TestParamInfo<Buying>& param) { return std::string(param.param.name); });

TEST_F(StoreEngineTest, APaidPurchaseSaysWhatItAddedAndARefusedOneSaysNothing) {
    // Declared before the subscription so that it is destroyed after it, because the callback
    // writes to it by reference.
    std::vector<std::pair<std::string, int>> bought;
    const platform::Subscription listening = store->OnCasesBought.Subscribe(
        [&bought](const mainDBTypes::CaseInfo& bought_, int count) { bought.emplace_back(bought_.name, count); });
    game.player->SetGold(250);
    store->OpenCasePurchasePanel("\"Fable\" Case");
    store->purchasePanel.qtySlider->SetValue(3);
    store->PurchaseCase();
    EXPECT_TRUE(bought.empty()) << "nothing was paid, nothing was added";
    // The refusal left the panel open with its case, so lowering the number to 2 is enough: 200
    // fits into 250.
    store->purchasePanel.qtySlider->SetValue(2);
    store->PurchaseCase();
    ASSERT_EQ(bought.size(), 1u);
    // One notification carrying the count, not one for each copy.
    EXPECT_EQ(bought[0], (std::pair<std::string, int>{"\"Fable\" Case", 2}));
    EXPECT_EQ(CasesNamed("\"Fable\" Case"), 2u);
}

TEST_F(StoreEngineTest, CurrencyIconAndTintFollowTheCaseType) {
    struct Case {
        std::string name;
        Currency currency;
        platform::Color tint;
    } cases[] = {
        {"\"Fable\" Case", Currency::Gold, GoldColor},
        {"\"Fable\" Box", Currency::Coin, SilverColor},
        {"\"Fable\" StickerPack", Currency::Gold, GoldColor},
        {"\"Fable\" CharmPack", Currency::Gold, GoldColor},
    };
    for (const Case& c : cases) {
        store->OpenCasePurchasePanel(c.name);
        EXPECT_EQ(store->currency, c.currency) << c.name;
        EXPECT_EQ(Tint(), c.tint) << c.name;
        EXPECT_EQ(store->purchasePanel.currencyIcon->sprite, game.catalogue->currency[static_cast<size_t>(c.currency)]);
        EXPECT_EQ(store->purchasePanel.caseName->text, c.name);
    }
}

TEST_F(StoreEngineTest, ABoxIsPaidInCoinOnly) {
    game.player->SetGold(1000);
    game.player->SetCoin(100);
    store->OpenCasePurchasePanel("\"Fable\" Box");
    store->purchasePanel.qtySlider->SetValue(2);
    store->PurchaseCase();
    // Two boxes at 40 take 80 of the 100 coins, and the ample gold stays untouched.
    EXPECT_DOUBLE_EQ(game.player->Coin(), 20);
    EXPECT_DOUBLE_EQ(game.player->Gold(), 1000);
    EXPECT_EQ(CasesNamed("\"Fable\" Box"), 2u);
}

TEST_F(StoreEngineTest, ReopeningStartsAtOneCopyAndTheIndicatorWaitsForTheSlider) {
    game.player->SetGold(150);
    store->OpenCasePurchasePanel("\"Fable\" Case");
    // Seven copies would cost 700 against 150 gold, so the reopening below has both a quantity and
    // a notice to reset.
    store->purchasePanel.qtySlider->SetValue(7);
    store->ClosePurchasePanel();
    store->OpenCasePurchasePanel("\"Fable\" Case");
    EXPECT_FLOAT_EQ(store->purchasePanel.qtySlider->Value(), 1);
    EXPECT_EQ(store->purchasePanel.price->text, "100");
    EXPECT_FALSE(store->purchasePanel.notEnoughText->IsActiveSelf());
    game.player->SetGold(50);
    // The balance no longer covers one copy, but changing it does not refresh the notice.
    EXPECT_FALSE(store->purchasePanel.notEnoughText->IsActiveSelf());
    // The slider already stands at 1, so it moves to 2 and back to make a real change; the check
    // then compares 100 with 50.
    store->purchasePanel.qtySlider->SetValue(2);
    store->purchasePanel.qtySlider->SetValue(1);
    EXPECT_TRUE(store->purchasePanel.notEnoughText->IsActiveSelf());
}

TEST_F(StoreEngineTest, TheSliderKeepsToWholeCopiesFromOneToAHundred) {
    store->OpenCasePurchasePanel("\"Fable\" Case");
    // The quantity text is written by the slider's listener, so it shows the value after rounding
    // and clamping: 2.6 becomes 3, 500 becomes 100 and 0 becomes 1.
    store->purchasePanel.qtySlider->SetValue(2.6f);
    EXPECT_EQ(store->purchasePanel.qty->text, "3");
    store->purchasePanel.qtySlider->SetValue(500);
    EXPECT_EQ(store->purchasePanel.qty->text, "100");
    store->purchasePanel.qtySlider->SetValue(0);
    EXPECT_EQ(store->purchasePanel.qty->text, "1");
}

TEST_F(StoreEngineTest, AnUnknownNameOpensNothing) {
    store->OpenCasePurchasePanel("No such case");
    EXPECT_FALSE(store->purchasePanel.mainObject->IsActiveSelf());
    // Called with no case opened, it must return without adding an entry.
    store->PurchaseCase();
    EXPECT_TRUE(game.player->saveData.itemData.empty());
}

}  // namespace

// Copies bought into an inventory near the cap of what one save holds: they fit exactly or are
// refused whole, before anything is paid.
struct NearTheCap {
    const char* name;
    size_t roomLeft;
    int copies;
    bool bought;
};

class StoreEngineCapTest : public StoreEngineTest, public ::testing::WithParamInterface<NearTheCap> {};

TEST_P(StoreEngineCapTest, APurchaseThatWouldNotFitTheSaveIsRefusedBeforePaying) {
    const NearTheCap& near = GetParam();
    ItemData owned("\"Fable\" Case", mainDBTypes::Collection_::Fable, 0, {}, {}, 0, false);
    owned.type = mainDBTypes::ItemType::Case;
    game.player->saveData.itemData.assign(SaveLimits::MaxEntries - near.roomLeft, owned);
    int toldFull = 0;
    const platform::Subscription told = game.player->OnSaveFull.Subscribe([&toldFull] { ++toldFull; });
    game.player->SetGold(1000);
    store->OpenCasePurchasePanel("\"Fable\" Case");
    store->purchasePanel.qtySlider->SetValue(static_cast<float>(near.copies));
    store->PurchaseCase();
    const size_t added = near.bought ? static_cast<size_t>(near.copies) : 0;
    EXPECT_EQ(game.player->saveData.itemData.size(), SaveLimits::MaxEntries - near.roomLeft + added);
    EXPECT_DOUBLE_EQ(game.player->Gold(), 1000 - 100.0 * static_cast<double>(added));
    EXPECT_EQ(toldFull, near.bought ? 0 : 1);
    EXPECT_EQ(store->purchasePanel.mainObject->IsActiveSelf(), !near.bought) << "a refusal leaves the choice open";
    EXPECT_FALSE(account->adPanel->IsActiveSelf()) << "money was not what was missing";
}

INSTANTIATE_TEST_SUITE_P(
    RoomLeft, StoreEngineCapTest,
    ::testing::Values(NearTheCap{"OneIntoTheLastPlace", 1, 1, true}, NearTheCap{"ThreeIntoThreePlaces", 3, 3, true},
                      NearTheCap{"ThreeIntoTwoPlaces", 2, 3, false}, NearTheCap{"OneIntoAFullSave", 0, 1, false}),
    [](const ::testing::TestParamInfo<NearTheCap>& param) { return std::string(param.param.name); });
