/*
 * Checks the collection book against the real catalogue file: how owned items are counted, when
 * the reward can be claimed, and that it is paid once. The fixture loads the catalogue and starts
 * with an empty player, tests add inventory entries, and CollectionBook works out progress from
 * the save and the catalogue together. A successful claim adds gold and records the collection in
 * the save, so the save text has to carry that record. The last test covers its reading and
 * writing alone.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "catalogue/CatalogueLoader.h"
#include "catalogue/PlayerData.h"
#include "catalogue/SaveCodec.h"
#include "collectionbook/CollectionBook.h"

namespace {

using C = mainDBTypes::Collection_;
using K = mainDBTypes::ItemType;

// The test framework builds a new fixture for each test, so inventory and gold never carry over
// between them.
class CollectionBookTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::vector<std::string> errors;
        ASSERT_TRUE(CatalogueLoader::LoadFile(BRASKLIN_CONTENT_DIR "/catalogue.json", catalogue, errors));
        // The tests take the front and back of this collection, which would be undefined on an
        // empty one.
        ASSERT_FALSE(Items(Chosen).empty());
    }

    const std::vector<mainDBTypes::ObjectInfo::Collection>& Items(int collection) const {
        return catalogue.mainDB_.at(size_t(collection)).collection;
    }

    // One entry of each item of the collection, with `skip` items left out from the end.
    void OwnAllOf(int collection, size_t skip = 0) {
        // Writing i + skip < size avoids the unsigned subtraction size - skip, which would wrap to
        // a huge number if skip were larger than the collection.
        const auto& items = Items(collection);
        for (size_t i = 0; i + skip < items.size(); ++i) {
            ItemData entry{items[i].name, C(collection), 1, {"", "", "", ""}, {""}, 0, false};
            // The entry's constructor takes no kind, so it is set afterwards from the catalogue's
            // finer type.
            entry.type = mainDBTypes::InventoryKindOf(items[i].type);
            player.saveData.itemData.push_back(entry);
        }
    }

    static constexpr int Chosen = int(C::TravellersBag);
    CatalogueData catalogue;
    PlayerData player;
};

TEST_F(CollectionBookTest, OwnedItemsAreCountedOnceByNameWithinTheirCollection) {
    OwnAllOf(Chosen, 2);
    OwnAllOf(Chosen, 2);  // duplicates count once
    // The same name under another collection, and a case of that collection, count for nothing.
    player.saveData.itemData.push_back({Items(Chosen).back().name, C::Fable, 1, {"", "", "", ""}, {""}, 0, false});
    // A case carries the number of a collection too, so the kind is what separates it from that
    // collection's items.
    ItemData aCase{catalogue.caseDB_.front().name, C(Chosen), 0, {}, {}, 0, false};
    aCase.type = K::Case;
    player.saveData.itemData.push_back(aCase);

    const CollectionProgress progress = CollectionBook::ProgressOf(player.saveData, catalogue, Chosen);
    EXPECT_EQ(progress.Total(), Items(Chosen).size());
    // With 10 items, for example, the two calls add 16 entries and 8 of them count. The owned
    // flags follow the catalogue's order, so the last one is false because the skipped items are
    // at the end.
    EXPECT_EQ(progress.ownedCount, Items(Chosen).size() - 2);
    EXPECT_FALSE(progress.owned.back());
    EXPECT_TRUE(progress.owned.front());
    EXPECT_FALSE(progress.Complete());
    EXPECT_FALSE(progress.CanClaim());
    EXPECT_FALSE(CollectionBook::Claim(player, catalogue, Chosen));
    EXPECT_EQ(player.Gold(), 0);
}

TEST_F(CollectionBookTest, ACompleteCollectionPaysOnceAndRemembersItInTheSave) {
    OwnAllOf(Chosen);
    // Starting from 100 shows that the reward is added to the balance and does not replace it.
    player.SetGold(100);
    ASSERT_TRUE(CollectionBook::ProgressOf(player.saveData, catalogue, Chosen).CanClaim());
    EXPECT_TRUE(CollectionBook::Claim(player, catalogue, Chosen));
    EXPECT_EQ(player.Gold(), 100 + CollectionBook::RewardGold);
    EXPECT_FALSE(CollectionBook::Claim(player, catalogue, Chosen));
    EXPECT_EQ(player.Gold(), 100 + CollectionBook::RewardGold);

    // The record survives a save and a load, and still refuses a second payment after it.
    const LoadResult loaded = DecodeSaveText(EncodeSaveText(player.saveData));
    // Loaded, not Repaired, means the reader accepted what the writer produced without changing a
    // single member.
    ASSERT_EQ(loaded.status, LoadStatus::Loaded);
    EXPECT_EQ(loaded.data.collectionRewards, std::vector<int32_t>{Chosen});
    // The decoded record replaces the one in memory, so the list of paid collections consulted
    // from here on has been through the file text.
    player.saveData = loaded.data;
    const CollectionProgress progress = CollectionBook::ProgressOf(player.saveData, catalogue, Chosen);
    EXPECT_TRUE(progress.Complete());
    EXPECT_TRUE(progress.rewardPaid);
    EXPECT_FALSE(CollectionBook::Claim(player, catalogue, Chosen));
}

TEST_F(CollectionBookTest, TheBookHasEveryCollectionAndNoneOutsideTheCatalogueCanBeClaimed) {
    const auto book = CollectionBook::Progress(player.saveData, catalogue);
    ASSERT_EQ(book.size(), catalogue.mainDB_.size());
    for (const auto& progress : book) EXPECT_EQ(progress.ownedCount, 0u);
    // The numbers lie just below, just above and far beyond the catalogue. None may be complete,
    // even though there is no item that could be missing, since completeness would open the way to
    // a reward.
    for (int outside : {-1, int(catalogue.mainDB_.size()), 1 << 30}) {
        EXPECT_FALSE(CollectionBook::ProgressOf(player.saveData, catalogue, outside).Complete());
        EXPECT_FALSE(CollectionBook::Claim(player, catalogue, outside));
    }
    EXPECT_EQ(player.Gold(), 0);
}

// The paid list is a new member: a player who never claimed keeps a file older builds write too,
// and the reader takes only collections that exist, each once.
TEST(CollectionRewardsMember, IsWrittenOnlyOnceUsedAndReadStrictly) {
    SaveData fresh;
    // The member's name must not appear at all; an empty list in the text would already be a
    // difference.
    EXPECT_EQ(EncodeSaveJson(fresh).find("collectionRewards"), std::string::npos);

    struct Case {
        std::string json;
        LoadStatus status;
        std::vector<int32_t> paid;
    };
    // In the third row the first 3 stays, the second is a repeat, 40 and -1 are no collections and
    // "x" is no number, so one value is left. A missing list is normal and gives Loaded, while an
    // object in its place gives an empty list and Repaired.
    const Case cases[] = {
        {R"({"collectionRewards":[3,12]})", LoadStatus::Loaded, {3, 12}},
        {R"({"gold":1})", LoadStatus::Loaded, {}},
        {R"({"collectionRewards":[3,3,40,-1,"x"]})", LoadStatus::Repaired, {3}},
        {R"({"collectionRewards":{"a":1}})", LoadStatus::Repaired, {}},
    };
    for (const Case& c : cases) {
        const LoadResult result = DecodeSaveJson(c.json);
        EXPECT_EQ(result.status, c.status) << c.json;
        EXPECT_EQ(result.data.collectionRewards, c.paid) << c.json;
    }
}

}  // namespace
