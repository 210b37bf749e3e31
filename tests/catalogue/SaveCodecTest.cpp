#include <gtest/gtest.h>

#include <cfloat>
#include <charconv>
#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>
#include <random>
#include <string>
#include <vector>

#include "SaveSamples.h"
#include "catalogue/SaveCodec.h"

namespace {

using savesamples::Collection;
using savesamples::Entry;
using savesamples::Kind;

// The JSON text of one entry as the encoder writes it.
std::string EncodedEntry(const ItemData& entry) {
    SaveData data;
    data.itemData = {entry};
    const std::string json = EncodeSaveJson(data);
    // 12 is the length of the searched text, so start points just past the opening bracket. The
    // cut ends before the bracket that closes the array, which works because bombsPlanted follows
    // itemData directly.
    const size_t start = json.find("\"itemData\":[") + 12;
    return json.substr(start, json.find("],\"bombsPlanted\"") - start);
}

std::string EncodedName(const std::string& name) {
    SaveData data;
    data.name = name;
    const std::string json = EncodeSaveJson(data);
    // The record has no items, so the first "name" is the player's; 7 skips the quoted key and its
    // colon. The result keeps its quotes, so it is a complete JSON string.
    const size_t start = json.find("\"name\":") + 7;
    return json.substr(start, json.find(",\"id\":") - start);
}

std::string EncodedGold(double gold) {
    SaveData data;
    data.gold = gold;
    const std::string json = EncodeSaveJson(data);
    // Gold comes first in the text, and the opening brace, quoted key and colon take 8 characters.
    return json.substr(8, json.find(",\"coin\"") - 8);
}

TEST(SaveCodecTest, FreshPlayerFileIsExactlyThisText) {
    // Members at their default are still written, and the defaults are not all zero:
    // selectedWeapon is -1 and both click levels are 1.
    const std::string json =
        R"({"gold":0.0,"coin":0.0,"avatarID":0,"lvl":0,"points":0,"name":"","id":"","qtySpins":[0,0,0,0],)"
        R"("enemiesDefeat":0,"selectedWeapon":-1,"activatedPromo":[],"itemData":[],"bombsPlanted":0,"clicks":0,)"
        R"("goldClickLvl":1,"coinClickLvl":1,"loseStrike":0})";
    EXPECT_EQ(EncodeSaveJson(SaveData{}), json);
    // Worked out independently of the encoder under test.
    EXPECT_EQ(EncodeSaveText(SaveData{}),
              "eyJnb2xkIjowLjAsImNvaW4iOjAuMCwiYXZhdGFySUQiOjAsImx2bCI6MCwicG9pbnRzIjowLCJuYW1lIjoiIiwiaWQiOiIiLCJx"
              "dHlTcGlucyI6WzAsMCwwLDBdLCJlbmVtaWVzRGVmZWF0IjowLCJzZWxlY3RlZFdlYXBvbiI6LTEsImFjdGl2YXRlZFByb21vIjpb"
              "XSwiaXRlbURhdGEiOltdLCJib21ic1BsYW50ZWQiOjAsImNsaWNrcyI6MCwiZ29sZENsaWNrTHZsIjoxLCJjb2luQ2xpY2tMdmwi"
              "OjEsImxvc2VTdHJpa2UiOjB9");
}

TEST(SaveCodecTest, EntriesNestTheirItemWithEmptyArraysForACase) {
    EXPECT_EQ(EncodedEntry(Entry("Fable Case", Collection::Fable, 0, {}, {}, 0, false, Kind::Case)),
              R"({"info":{"name":"Fable Case","collection":0,"stickers":[],"charm":[],"pattern":0,)"
              R"("stattrack":false},"type":2,"price":0.0})");
    EXPECT_EQ(EncodedEntry(Entry("AKR \"X\"", Collection::Luxury, 21.37, {"6/3", "", "", "1/0"}, {"27/4"}, 517, true,
                                 Kind::Weapon)),
              R"({"info":{"name":"AKR \"X\"","collection":34,"stickers":["6/3","","","1/0"],"charm":["27/4"],)"
              R"("pattern":517,"stattrack":true},"type":5,"price":21.37})");
}

TEST(SaveCodecTest, StringsAreEscapedAndAlwaysValidUtf8) {
    // Each byte that belongs to no valid sequence becomes its own U+FFFD, so the cut E2 82 gives
    // two and F4 90 80 80, just above U+10FFFF, gives four, while F4 8F BF BF is the highest code
    // point and is kept. Control characters below 0x20 are escaped, but 0x7F and the slash are
    // written as they are.
    const std::pair<std::string, std::string> cases[] = {
        {"plain", R"("plain")"},
        {"AWM \"Phoenix\"", R"("AWM \"Phoenix\"")"},
        {"back\\slash/", R"("back\\slash/")"},
        {"\b\f\n\r\t", R"("\b\f\n\r\t")"},
        {std::string("\x00\x01\x1f\x7f", 4), "\"\\u0000\\u0001\\u001f\x7f\""},
        {"Ёлка é 🎯 中", "\"Ёлка é 🎯 中\""},
        {"bad \xff byte", "\"bad \xEF\xBF\xBD byte\""},
        {"cut \xE2\x82", "\"cut \xEF\xBF\xBD\xEF\xBF\xBD\""},
        {"overlong \xC0\xAF", "\"overlong \xEF\xBF\xBD\xEF\xBF\xBD\""},
        {"surrogate \xED\xA0\x80", "\"surrogate \xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD\""},
        {"beyond \xF4\x90\x80\x80", "\"beyond \xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD\""},
        {"top \xF4\x8F\xBF\xBF", "\"top \xF4\x8F\xBF\xBF\""},
    };
    for (const auto& [name, expected] : cases) {
        const std::string encoded = EncodedName(name);
        EXPECT_EQ(encoded, expected) << name;
        // Another reader, which rejects strings that are not UTF-8, takes it as one string.
        EXPECT_TRUE(nlohmann::json::parse(encoded).is_string()) << encoded;
    }
}

TEST(SaveCodecTest, DoublesTakeTheirShortestForm) {
    const std::pair<double, std::string> cases[] = {
        {0, "0.0"},
        {1500, "1500.0"},
        {0.1, "0.1"},
        {21.37, "21.37"},
        {0.1 + 0.2, "0.30000000000000004"},
        {1e12, "1e+12"},
        {1e-7, "1e-07"},
        {123456789.25, "123456789.25"},
        {-0.0, "-0.0"},
        {std::numeric_limits<double>::infinity(), "0.0"},
        {std::nan(""), "0.0"},
    };
    for (const auto& [value, text] : cases) EXPECT_EQ(EncodedGold(value), text) << value;
}

// Whole cents below 100 000 take a faster path; its text must be the general conversion's, so a
// file written before and after it is the same byte for byte.
TEST(SaveCodecTest, PricesInCentsAreWrittenAsTheGeneralConversionWritesThem) {
    const auto general = [](double value) {
        char text[64];
        char* end = std::to_chars(text, text + sizeof text, value).ptr;
        std::string written(text, end);
        if (written.find_first_of(".e") == std::string::npos) written += ".0";
        return written;
    };
    std::mt19937_64 random(77);
    std::vector<double> values = {0.01,     0.05,      0.1,    0.29,       0.3,  1,       9.99,  10000, 20000,
                                  99999.99, 99999.995, 100000, 1e5 - 0.01, 12.3, 4.0 / 3, 0.125, 1e-9,  5e-324};
    for (int i = 0; i < 20000; ++i) values.push_back(double(random() % 10'000'000) / 100);
    for (int i = 0; i < 2000; ++i) values.push_back(double(random() % 10'000'000) / 1000);
    for (double value : values) EXPECT_EQ(EncodedGold(value), general(value)) << value;
}

TEST(SaveCodecTest, DoublesReadBackToTheSameBits) {
    std::mt19937_64 random(20240611);
    std::uniform_real_distribution<double> money(0, 1e12);
    std::vector<double> values = {
        0, 5e-324, DBL_MIN, 0.1, 1.0 / 3, 2.0 / 3, 1e12, std::nextafter(1e12, 0.0), 9007199254740993.0 / 1e4};
    for (int i = 0; i < 2000; ++i) values.push_back(money(random));
    for (int i = 0; i < 200; ++i) values.push_back(std::ldexp(money(random) / 1e12, -(i % 1000)));
    // Prices in hundredths, the common case, which the reader converts on a shorter path.
    for (int i = 0; i < 2000; ++i) values.push_back(double(random() % 10'000'000'000'000) / 100);
    for (int i = 0; i < 200; ++i) values.push_back(double(random() % 1000) / std::pow(10.0, i % 16));
    SaveData data;
    for (double value : values)
        data.itemData.push_back(Entry("x", Collection::Fable, value, {}, {}, 0, false, Kind::Case));
    const LoadResult loaded = DecodeSaveJson(EncodeSaveJson(data));
    ASSERT_EQ(loaded.status, LoadStatus::Loaded);
    ASSERT_EQ(loaded.data.itemData.size(), values.size());
    for (size_t i = 0; i < values.size(); ++i) EXPECT_EQ(loaded.data.itemData[i].price, values[i]) << i;
}

TEST(SaveCodecTest, RichRecordRoundTripsThroughTheFileText) {
    const SaveData original = savesamples::RichSave();
    const LoadResult loaded = DecodeSaveText(EncodeSaveText(original));
    EXPECT_EQ(loaded.status, LoadStatus::Loaded);
    EXPECT_TRUE(loaded.problems.empty());
    EXPECT_EQ(loaded.data, original);
}

TEST(SaveCodecTest, AnotherJsonReaderSeesTheMembersInDeclarationOrder) {
    const auto json = nlohmann::ordered_json::parse(EncodeSaveJson(savesamples::RichSave()));
    std::vector<std::string> keys;
    for (const auto& [key, value] : json.items()) keys.push_back(key);
    const std::vector<std::string> expected = {
        "gold",           "coin",      "avatarID",     "lvl",           "points",
        "name",           "id",        "qtySpins",     "enemiesDefeat", "selectedWeapon",
        "activatedPromo", "itemData",  "bombsPlanted", "clicks",        "goldClickLvl",
        "coinClickLvl",   "loseStrike"};
    EXPECT_EQ(keys, expected);
    EXPECT_EQ(json["name"], "Пётр \"Ace\" \\ 🎯");
    EXPECT_EQ(json["itemData"][1]["info"]["name"], "AKR \"Northern Lights\"");
    EXPECT_EQ(json["itemData"][1]["info"]["stickers"], nlohmann::ordered_json({"6/3", "", "33/0", ""}));
    EXPECT_EQ(json["itemData"][2]["type"], 1);
    EXPECT_EQ(json["itemData"][2]["info"]["collection"], 34);
}

TEST(SaveCodecTest, ASaveReformattedByAnotherToolStillLoads) {
    const SaveData original = savesamples::RichSave();
    const std::string pretty = nlohmann::ordered_json::parse(EncodeSaveJson(original)).dump(4);
    // Makes sure the text really was spread over indented lines; otherwise the test would only
    // repeat the plain round trip.
    ASSERT_NE(pretty.find("\n    "), std::string::npos);
    const LoadResult loaded = DecodeSaveJson(pretty);
    EXPECT_EQ(loaded.status, LoadStatus::Loaded);
    EXPECT_EQ(loaded.data, original);
}

TEST(SaveCodecTest, TheFileIsTheBase64OfTheJsonHoweverLarge) {
    SaveData data = savesamples::RichSave();
    // Keeps the sample's own items and fills up to 5000 with copies of the second one.
    data.itemData.resize(5000, data.itemData[1]);
    const std::string json = EncodeSaveJson(data);
    // Base64 turns 3 bytes into 4 characters, so a pass that ended inside a group of three would
    // put padding in the middle of the text. Comparing with a single EncodeBase64 over the whole
    // JSON would reveal that.
    ASSERT_GT(json.size(), 4 * 64 * 1024u) << "large enough to be encoded in several passes";
    EXPECT_EQ(EncodeSaveText(data), EncodeBase64(json));
}

TEST(SaveCodecTest, TextDecoderTakesTheFileInPieces) {
    const SaveData original = savesamples::RichSave();
    const std::string text = EncodeSaveText(original);
    SaveTextDecoder decoder(text.size());
    // Seven is no multiple of the four characters in a Base64 group, so the pieces start at
    // offsets 0, 3, 2 and 1 within a group in turn, and the decoder must carry a partial group
    // over from one Feed to the next.
    for (size_t at = 0; at < text.size(); at += 7) EXPECT_TRUE(decoder.Feed(std::string_view(text).substr(at, 7)));
    const LoadResult loaded = decoder.Finish();
    EXPECT_EQ(loaded.status, LoadStatus::Loaded);
    EXPECT_EQ(loaded.data, original);
}

}  // namespace
