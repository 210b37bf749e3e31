#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "SaveSamples.h"
#include "catalogue/SaveCodec.h"

namespace {

using savesamples::Collection;
using savesamples::Kind;

// A few hundred entries, with the repeats a real inventory has (the same case bought many times).
SaveData LargeSave() {
    SaveData data = savesamples::RichSave();
    const std::vector<ItemData> kinds = data.itemData;
    for (int i = 0; i < 300; ++i) {
        ItemData entry = kinds[size_t(i) % kinds.size()];
        if (i % 3 != 0) entry.info.pattern = 1 + i;
        entry.marks.locked = i % 7 == 0;
        entry.marks.unseen = i % 11 == 0;
        data.itemData.push_back(std::move(entry));
    }
    return data;
}

struct Edit {
    const char* what;
    std::function<void(SaveData&)> apply;
};

ItemData& At(SaveData& data, size_t index) { return data.itemData[index]; }

const Edit Edits[] = {
    {"nothing", [](SaveData&) {}},
    {"a price", [](SaveData& data) { At(data, 40).price += 0.01; }},
    {"a price from 0 to -0", [](SaveData& data) { At(data, 0).price = -0.0; }},
    {"a sticker fitted", [](SaveData& data) { At(data, 41).info.stickers[2] = "12/3"; }},
    {"a charm taken off", [](SaveData& data) { At(data, 41).info.charm[0].clear(); }},
    {"a name", [](SaveData& data) { At(data, 42).info.name += "x"; }},
    {"a pattern", [](SaveData& data) { At(data, 43).info.pattern = 998; }},
    {"StatTrack", [](SaveData& data) { At(data, 44).info.stattrack = !At(data, 44).info.stattrack; }},
    {"a collection", [](SaveData& data) { At(data, 45).info.collection = Collection::Luxury; }},
    {"a kind", [](SaveData& data) { At(data, 46).type = Kind::Knife; }},
    {"locked", [](SaveData& data) { At(data, 47).marks.locked = !At(data, 47).marks.locked; }},
    {"new", [](SaveData& data) { At(data, 48).marks.unseen = true; }},
    {"seen on screen", [](SaveData& data) { At(data, 55).marks.sighted = true; }},
    {"an entry added at the end", [](SaveData& data) { data.itemData.push_back(data.itemData[3]); }},
    {"an entry added in front", [](SaveData& data) { data.itemData.insert(data.itemData.begin(), At(data, 9)); }},
    {"an entry removed", [](SaveData& data) { data.itemData.erase(data.itemData.begin() + 100); }},
    {"twenty entries removed in a row",
     [](SaveData& data) { data.itemData.erase(data.itemData.begin() + 10, data.itemData.begin() + 30); }},
    {"the first and last removed",
     [](SaveData& data) {
         data.itemData.pop_back();
         data.itemData.erase(data.itemData.begin());
     }},
    {"two swapped", [](SaveData& data) { std::swap(At(data, 5), At(data, 200)); }},
    {"reversed", [](SaveData& data) { std::reverse(data.itemData.begin(), data.itemData.end()); }},
    {"sorted by price",
     [](SaveData& data) {
         std::stable_sort(data.itemData.begin(), data.itemData.end(),
                          [](const ItemData& a, const ItemData& b) { return a.price < b.price; });
     }},
    {"all removed", [](SaveData& data) { data.itemData.clear(); }},
    {"the balance", [](SaveData& data) { data.gold = 7; }},
};

}  // namespace

// After any edit, the kept entries give exactly the bytes a fresh encoding gives, for the JSON and
// for the file's text, and they go on doing so through edit after edit.
TEST(SaveJsonCacheTest, EncodesByteForByteAsAFreshEncodingAfterEveryKindOfEdit) {
    for (const Edit& edit : Edits) {
        SaveData data = LargeSave();
        SaveJsonCache cache;
        ASSERT_EQ(cache.Json(data), EncodeSaveJson(data));
        edit.apply(data);
        EXPECT_EQ(cache.Json(data), EncodeSaveJson(data)) << edit.what;
        EXPECT_EQ(cache.Text(data), EncodeSaveText(data)) << edit.what;
    }
    SaveData data = LargeSave();
    SaveJsonCache cache;
    for (const Edit& edit : Edits) {
        edit.apply(data);
        EXPECT_EQ(cache.Text(data), EncodeSaveText(data)) << "after " << edit.what << " and the edits before";
    }
}

// The point of keeping them: an unchanged entry is copied; only what changed is written again,
// and of entries moved far from their place (found by an index once the nearby look-up has
// failed 64 times) at most those 64.
TEST(SaveJsonCacheTest, OnlyChangedEntriesAreWrittenAgain) {
    struct Case {
        const char* what;
        std::function<void(SaveData&)> apply;
        size_t mostWrittenAgain;
    };
    const Case cases[] = {
        {"nothing", [](SaveData&) {}, 0},
        {"a price", [](SaveData& data) { At(data, 40).price += 0.01; }, 1},
        {"seen on screen, saved as seen", [](SaveData& data) { At(data, 0).marks.sighted = true; }, 0},
        // Ahead of the entries it copies: they are found far behind it.
        {"a copy added in front", [](SaveData& data) { data.itemData.insert(data.itemData.begin(), At(data, 9)); }, 64},
        {"a new entry added in front",
         [](SaveData& data) { data.itemData.insert(data.itemData.begin(), savesamples::RichSave().itemData[1]); }, 1},
        {"twenty entries removed in a row",
         [](SaveData& data) { data.itemData.erase(data.itemData.begin() + 10, data.itemData.begin() + 30); }, 64},
        {"reversed", [](SaveData& data) { std::reverse(data.itemData.begin(), data.itemData.end()); }, 64},
        {"a price and a lock",
         [](SaveData& data) {
             At(data, 3).price = 5;
             At(data, 4).marks.locked = !At(data, 4).marks.locked;
         },
         2},
    };
    for (const Case& test : cases) {
        SaveData data = LargeSave();
        for (ItemData& entry : data.itemData) entry.info.pattern = int32_t(&entry - data.itemData.data());
        SaveJsonCache cache;
        cache.Json(data);
        EXPECT_EQ(cache.Reused(), 0u) << "nothing kept yet";
        test.apply(data);
        cache.Json(data);
        EXPECT_LE(data.itemData.size() - cache.Reused(), test.mostWrittenAgain) << test.what;
    }
}

// Entries longer than the writer's buffer are passed on to Base64 straight from the kept text, so
// the text must still continue the groups of three the record's head began, whatever its length.
TEST(SaveJsonCacheTest, ALargeInventorysTextIsTheBase64OfItsJsonWhateverTheHeadsLength) {
    SaveData data = LargeSave();
    while (data.itemData.size() < 2000) data.itemData.push_back(data.itemData[data.itemData.size() % 300]);
    SaveJsonCache cache;
    for (const char* name : {"", "A", "AB", "ABC"}) {
        data.name = name;
        EXPECT_EQ(cache.Text(data), EncodeSaveText(data)) << '"' << name << '"';
        EXPECT_EQ(cache.Text(data), EncodeBase64(EncodeSaveJson(data))) << '"' << name << "\" again";
    }
}
