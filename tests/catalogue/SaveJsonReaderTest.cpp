#include <gtest/gtest.h>

#include <functional>
#include <limits>

#include "SaveSamples.h"
#include "catalogue/Base64.h"
#include "catalogue/SaveCodec.h"
#include "catalogue/SaveLimits.h"

namespace {

using savesamples::Collection;
using savesamples::Kind;

constexpr int32_t IntMax = std::numeric_limits<int32_t>::max();

// One well-formed item entry in the file's JSON form.
std::string ItemJson(const std::string& name, int collection, const std::string& extra = "") {
    // The name goes in unescaped, so it must not hold quotes or backslashes. The extra text lands
    // after the entry's price, outside "info", and has to bring its own leading comma. A member
    // repeated there comes second in the object, which is how a case can override the "type":5
    // written here.
    return R"({"info":{"name":")" + name + R"(","collection":)" + std::to_string(collection) +
           R"(,"stickers":["","","",""],"charm":[""],"pattern":5,"stattrack":false},"type":5,"price":10.5)" + extra +
           "}";
}

// A row pairs one input with the status it must give and a check of the decoded record. The check
// is a function because some rows compare the whole record and others a few members.
struct BadInputCase {
    std::string label;
    std::string fileText;  // the whole file: Base64 unless the case is about Base64 itself
    LoadStatus status;
    std::function<void(const SaveData&)> check;
};

// Compares the whole record with a default one, so a value read before the failure must not leak
// out: the cut-off file has a valid "gold":12 in front of the break, and gold must still be 0.
void IsFresh(const SaveData& data) { EXPECT_EQ(data, SaveData{}); }

std::vector<BadInputCase> BadInputCases() {
    const auto file = [](const std::string& json) { return EncodeBase64(json); };
    return {
        {"not Base64", "this is not base64!", LoadStatus::Unreadable, IsFresh},
        {"Base64 without its padding", "e30", LoadStatus::Unreadable, IsFresh},
        {"Base64 of bytes that are not UTF-8", file("{\"name\":\"\xC3\x28\"}"), LoadStatus::Unreadable, IsFresh},
        {"an empty file", "", LoadStatus::Unreadable, IsFresh},
        {"cut-off JSON", file(R"({"gold":12,"itemData":[{"info":)"), LoadStatus::Unreadable, IsFresh},
        {"missing comma", file(R"({"gold":12 "coin":3})"), LoadStatus::Unreadable, IsFresh},
        {"text after the object", file(R"({"gold":12}})"), LoadStatus::Unreadable, IsFresh},
        {"a JSON array at the top", file(R"([{"gold":12}])"), LoadStatus::Unreadable, IsFresh},
        {"a number at the top", file("42"), LoadStatus::Unreadable, IsFresh},
        {"members of the wrong type",
         file(R"({"gold":"lots","coin":true,"lvl":"3","name":5,"id":null,"qtySpins":7,"activatedPromo":{},)"
              R"("itemData":3,"selectedWeapon":[],"goldClickLvl":4,"clicks":17})"),
         LoadStatus::Repaired,
         [](const SaveData& data) {
             SaveData expected;
             expected.goldClickLvl = 4;
             expected.clicks = 17;
             EXPECT_EQ(data, expected);
         }},
        {"numbers that do not fit",
         file(R"({"gold":1e400,"coin":1e300,"clicks":99999999999,"points":3.5,"avatarID":-7,"lvl":80,)"
              R"("enemiesDefeat":-99999999999999999999,"goldClickLvl":0,"loseStrike":12})"),
         LoadStatus::Repaired,
         [](const SaveData& data) {
             EXPECT_EQ(data.gold, 0);
             EXPECT_EQ(data.coin, SaveLimits::MaxMoney);
             EXPECT_EQ(data.clicks, IntMax);
             EXPECT_EQ(data.points, 0);
             EXPECT_EQ(data.avatarID, 0);
             EXPECT_EQ(data.lvl, SaveLimits::TopLevel);
             EXPECT_EQ(data.enemiesDefeat, 0);
             EXPECT_EQ(data.goldClickLvl, 1);
             EXPECT_EQ(data.loseStrike, 12);
         }},
        {"negative balances", file(R"({"gold":-5,"coin":-0.01,"points":4})"), LoadStatus::Repaired,
         [](const SaveData& data) {
             EXPECT_EQ(data.gold, 0);
             EXPECT_EQ(data.coin, 0);
             EXPECT_EQ(data.points, 4);
         }},
        // Kept as items this catalogue does not know: the inventory makes them Weapons at price 0.
        {"entries whose collection does not exist",
         file(R"({"selectedWeapon":3,"itemData":[)" + ItemJson("A", 0) + "," + ItemJson("B", 35) + "," +
              ItemJson("C", -1) + "," + ItemJson("D", 34) + "]}"),
         LoadStatus::Repaired,
         [](const SaveData& data) {
             ASSERT_EQ(data.itemData.size(), 4u);
             EXPECT_EQ(data.itemData[1].info.name, "B");
             EXPECT_EQ(data.itemData[1].info.collection, Collection::Fable);
             EXPECT_EQ(data.itemData[2].info.name, "C");
             EXPECT_EQ(data.itemData[2].info.collection, Collection::Fable);
             EXPECT_EQ(data.itemData[3].info.collection, Collection::Luxury);
             EXPECT_EQ(data.selectedWeapon, 3) << "still the entry D";
         }},
        {"entries that are not objects before the selected weapon",
         file(R"({"itemData":[12,)" + ItemJson("A", 0) + R"(,"x",)" + ItemJson("B", 1) + R"(],"selectedWeapon":3})"),
         LoadStatus::Repaired,
         [](const SaveData& data) {
             ASSERT_EQ(data.itemData.size(), 2u);
             EXPECT_EQ(data.selectedWeapon, 1) << "still the entry B";
         }},
        {"the selected weapon's entry left out",
         file(R"({"itemData":[)" + ItemJson("A", 0) + R"(,[]],"selectedWeapon":1})"), LoadStatus::Repaired,
         [](const SaveData& data) {
             EXPECT_EQ(data.itemData.size(), 1u);
             EXPECT_EQ(data.selectedWeapon, -1);
         }},
        {"entries without a readable name",
         file(R"({"itemData":[{"info":{"name":7,"collection":1}},{"type":5,"price":3},{"info":"AKR"},12,)"
              R"({"info":{"collection":2}},{"info":{"name":"kept"}}]})"),
         LoadStatus::Repaired,
         [](const SaveData& data) {
             ASSERT_EQ(data.itemData.size(), 5u) << "only the entry that is not an object is left out";
             for (size_t i = 0; i < 4; ++i) EXPECT_EQ(data.itemData[i].info.name, "") << i;
             EXPECT_EQ(data.itemData[0].info.collection, Collection(1));
             EXPECT_EQ(data.itemData[1].type, Kind::Weapon);
             EXPECT_EQ(data.itemData[1].price, 3);
             EXPECT_EQ(data.itemData[3].info.collection, Collection(2));
             EXPECT_EQ(data.itemData[4].info.name, "kept");
             EXPECT_EQ(data.itemData[4].info.collection, Collection::Fable);
             EXPECT_TRUE(data.itemData[4].info.stickers.empty());
             EXPECT_EQ(data.itemData[4].type, Kind::None);
         }},
        {"bad type numbers",
         file(R"({"itemData":[)" + ItemJson("A", 3, R"(,"type":9)") + "," + ItemJson("B", 3, R"(,"type":"5")") + "," +
              ItemJson("C", 3, R"(,"type":-1)") + "]}"),
         LoadStatus::Repaired,
         [](const SaveData& data) {
             ASSERT_EQ(data.itemData.size(), 3u);
             for (const ItemData& entry : data.itemData) EXPECT_EQ(entry.type, Kind::None) << entry.info.name;
             EXPECT_EQ(data.itemData[0].info.pattern, 5) << "the rest of the entry is kept";
         }},
        {"malformed sticker and charm references",
         file(R"({"itemData":[{"info":{"name":"A","collection":6,"stickers":["6/3","x","-1/2",7,"35/0"],)"
              R"("charm":["3/"]}},{"info":{"name":"B","stickers":["1/1","40/2"],"charm":"2/2"}}]})"),
         LoadStatus::Repaired,
         [](const SaveData& data) {
             ASSERT_EQ(data.itemData.size(), 2u);
             EXPECT_EQ(data.itemData[0].info.stickers, (std::vector<std::string>{"6/3", "", "", ""}));
             EXPECT_EQ(data.itemData[0].info.charm, (std::vector<std::string>{""}));
             EXPECT_EQ(data.itemData[1].info.stickers, (std::vector<std::string>{"1/1", "", "", ""}));
             EXPECT_TRUE(data.itemData[1].info.charm.empty());
         }},
        {"more filled slots than an item has",
         file(R"({"itemData":[{"info":{"name":"A","stickers":["1/1","","","","2/2",""],"charm":["","3/3"]}}]})"),
         LoadStatus::Repaired,
         [](const SaveData& data) {
             ASSERT_EQ(data.itemData.size(), 1u);
             EXPECT_EQ(data.itemData[0].info.stickers, (std::vector<std::string>{"1/1", "", "", ""}));
             EXPECT_EQ(data.itemData[0].info.charm, (std::vector<std::string>{""}));
         }},
        {"patterns out of range and a wrong StatTrack flag",
         file(R"({"itemData":[{"info":{"name":"A","collection":1,"pattern":1000,"stattrack":"yes"}},)"
              R"({"info":{"name":"B","pattern":-3,"stattrack":true}}]})"),
         LoadStatus::Repaired,
         [](const SaveData& data) {
             ASSERT_EQ(data.itemData.size(), 2u);
             EXPECT_EQ(data.itemData[0].info.pattern, 0);
             EXPECT_FALSE(data.itemData[0].info.stattrack);
             EXPECT_EQ(data.itemData[1].info.pattern, 0);
             EXPECT_TRUE(data.itemData[1].info.stattrack);
         }},
        {"an old file with three spin counters", file(R"({"qtySpins":[5,6,7]})"), LoadStatus::Loaded,
         [](const SaveData& data) {
             EXPECT_EQ(data.qtySpins, (std::vector<int32_t>{5, 6, 7, 0}));
         }},
        {"spin counters of the wrong type keep their places", file(R"({"qtySpins":[5,"x",-2,8,9]})"),
         LoadStatus::Repaired,
         [](const SaveData& data) {
             EXPECT_EQ(data.qtySpins, (std::vector<int32_t>{5, 0, 0, 8, 9}));
         }},
        {"promo codes that are not strings", file(R"({"activatedPromo":["A",1,null,"B"]})"), LoadStatus::Repaired,
         [](const SaveData& data) {
             EXPECT_EQ(data.activatedPromo, (std::vector<std::string>{"A", "B"}));
         }},
        {"absent members keep a new player's values", file(R"({"gold":10.5})"), LoadStatus::Loaded,
         [](const SaveData& data) {
             EXPECT_EQ(data.gold, 10.5);
             EXPECT_EQ(data.goldClickLvl, 1);
             EXPECT_EQ(data.coinClickLvl, 1);
             EXPECT_EQ(data.selectedWeapon, -1);
             EXPECT_EQ(data.qtySpins, (std::vector<int32_t>{0, 0, 0, 0}));
         }},
        {"unknown members are ignored",
         file(R"({"future":{"deep":[1,2,{"x":null}],"s":"\u0041"},"gold":2,"itemData":[{"info":{"name":"A",)"
              R"("gloss":0.5},"extra":[[]]}]})"),
         LoadStatus::Loaded,
         [](const SaveData& data) {
             EXPECT_EQ(data.gold, 2);
             ASSERT_EQ(data.itemData.size(), 1u);
             EXPECT_EQ(data.itemData[0].info.name, "A");
         }},
        {"deep nesting in an unknown member",
         file(R"({"gold":3,"junk":)" + std::string(100000, '[') + std::string(100000, ']') + "}"), LoadStatus::Loaded,
         [](const SaveData& data) { EXPECT_EQ(data.gold, 3); }},
        {"escaped unicode names",
         file(R"({"name":"\u0416\u0443\u043a \ud83c\udfaf","itemData":[{"info":{"name":)"
              R"("AKR \"\u0401\"","collection":3}}]})"),
         LoadStatus::Loaded,
         [](const SaveData& data) {
             EXPECT_EQ(data.name, "Жук 🎯");
             ASSERT_EQ(data.itemData.size(), 1u);
             EXPECT_EQ(data.itemData[0].info.name, "AKR \"Ё\"");
         }},
        {"a name with an unpaired surrogate escape", file(R"({"name":"\ud800x\udc00","id":"ok"})"),
         LoadStatus::Repaired,
         [](const SaveData& data) {
             EXPECT_EQ(data.name, "\xEF\xBF\xBDx\xEF\xBF\xBD");
             EXPECT_EQ(data.id, "ok");
         }},
    };
}

TEST(SaveJsonReaderTest, BadInputKeepsEverythingReadable) {
    const std::vector<BadInputCase> cases = BadInputCases();
    for (const BadInputCase& test : cases) {
        // The checks run inside the rows' lambdas and do not know their row, so the label is
        // attached to any failure reported within this pass.
        SCOPED_TRACE(test.label);
        const LoadResult result = DecodeSaveText(test.fileText);
        EXPECT_EQ(result.status, test.status);
        // Problems and status have to agree in both directions: a Loaded result reports nothing,
        // and Repaired or Unreadable says at least one thing.
        EXPECT_EQ(result.problems.empty(), test.status == LoadStatus::Loaded);
        // A failed ASSERT inside a check returns from that lambda alone, so the remaining rows
        // still run.
        test.check(result.data);
    }
}

TEST(SaveJsonReaderTest, ProblemsNameTheMemberAndWhatHappened) {
    const LoadResult result =
        DecodeSaveJson(R"({"gold":-5,"itemData":[{"info":{"name":"A","collection":40}}],"lvl":"x"})");
    EXPECT_EQ(result.problems,
              (std::vector<std::string>{"gold: negative; set to 0", "itemData[0].info.collection: out of range",
                                        "itemData[0]: no readable name or collection; kept as an unknown item",
                                        "lvl: not a number"}));
}

TEST(SaveJsonReaderTest, UnreadableFilesSayWhy) {
    // These three inputs fail at successive stages: the Base64 alphabet, the UTF-8 check (C3 opens
    // a two-byte character that 28 cannot finish) and the shape of the JSON. Each stage has its
    // own message.
    EXPECT_EQ(DecodeSaveText("%%%%").problems, (std::vector<std::string>{"the file is not Base64 text"}));
    EXPECT_EQ(DecodeSaveJson("\xC3\x28").problems, (std::vector<std::string>{"the decoded bytes are not UTF-8"}));
    EXPECT_EQ(DecodeSaveJson("[]").problems, (std::vector<std::string>{"the JSON is not an object"}));
}

TEST(SaveJsonReaderTest, AFileFullOfBadEntriesListsOnlyTheFirstProblems) {
    std::string json = R"({"itemData":[)";
    for (int i = 0; i < 1000; ++i) json += (i ? "," : "") + ItemJson("X", 50);
    json += "]}";
    const LoadResult result = DecodeSaveJson(json);
    EXPECT_EQ(result.status, LoadStatus::Repaired);
    EXPECT_EQ(result.data.itemData.size(), 1000u) << "each is kept as an item this catalogue does not know";
    ASSERT_EQ(result.problems.size(), SaveLimits::MaxListedProblems + 1);
    EXPECT_EQ(result.problems.back(), "and 1950 more problems");
}

TEST(SaveJsonReaderTest, AListOfUnusableElementsKeepsNoRoomForThem) {
    std::string json = R"({"itemData":[)";
    // Two characters of input per element are cheap, while an item record is far larger. Room
    // reserved from the element count would let a small file claim a lot of memory.
    for (int i = 0; i < 200000; ++i) json += i ? ",0" : "0";
    json += "]}";
    const LoadResult result = DecodeSaveJson(json);
    EXPECT_EQ(result.status, LoadStatus::Repaired);
    EXPECT_TRUE(result.data.itemData.empty());
    // Being empty is not enough, as a cleared vector keeps its storage. A capacity of 0 shows that
    // no room was left behind for the 200000 rejected elements.
    EXPECT_EQ(result.data.itemData.capacity(), 0u);
}

}  // namespace
