#include <gtest/gtest.h>

#include <cmath>
#include <nlohmann/json.hpp>
#include <random>

#include "catalogue/JsonCursor.h"

namespace {

// Skip consumes a single value, so without ExpectEnd a text such as "{} {}" would pass. Catching
// JsonSyntaxError alone lets any other exception escape and fail the test.
bool IsJson(std::string_view text) {
    try {
        JsonCursor cursor(text);
        cursor.Skip();
        cursor.ExpectEnd();
        return true;
    } catch (const JsonSyntaxError&) {
        return false;
    }
}

// The buffer starts as "stale" so that a ReadString which appended to it, or left it alone for an
// empty string, would be noticed. Callers that do not care about replaced characters leave
// replacedOut null.
std::string ReadOneString(std::string_view json, bool* replacedOut = nullptr) {
    JsonCursor cursor(json);
    std::string out = "stale";
    bool replaced = false;
    cursor.ReadString(out, replaced);
    cursor.ExpectEnd();
    if (replacedOut) *replacedOut = replaced;
    return out;
}

TEST(JsonCursorTest, AcceptsExactlyTheJsonGrammar) {
    const std::pair<std::string, bool> cases[] = {
        {R"({"a":[1,-2.5e+3,0,-0,1E5,true,false,null,"x\n\u00e9"],"b":{}})", true},
        {" \t\r\n[ ] ", true},
        {R"("")", true},
        {"0.5e-3", true},
        {"", false},
        {"   ", false},
        {"[1,]", false},
        {"[,1]", false},
        {"[1 2]", false},
        {R"({"a" 1})", false},
        {R"({"a":1,})", false},
        {R"({,"a":1})", false},
        {R"({1:2})", false},
        {R"({"a":1])", false},
        {"[1}", false},
        {"[[]", false},
        {"[]]", false},
        {"01", false},
        {"1.", false},
        {".5", false},
        {"-", false},
        {"+1", false},
        {"1e", false},
        {"1e+", false},
        {"0x10", false},
        {"tru", false},
        {"truex", false},
        {"nul", false},
        {"NaN", false},
        {"Infinity", false},
        {"\"unclosed", false},
        {"\"a\\\"", false},
        {"\"tab\there\"", false},
        {R"("bad \x escape")", false},
        {R"("short \u12")", false},
        {R"("bad \u12g4")", false},
        {"{} {}", false},
        {"'single'", false},
    };
    for (const auto& [text, valid] : cases) EXPECT_EQ(IsJson(text), valid) << text;
}

// Random damage to a save-like text: the cursor must agree with an independent strict parser on
// what is still JSON, and never crash. The text is ASCII so that UTF-8, which the cursor leaves
// to the caller, plays no part.
TEST(JsonCursorTest, AgreesWithAnotherParserOnDamagedText) {
    const std::string original =
        R"({"gold":12.5,"coin":0.0,"qtySpins":[1,2,3,0],"name":"A \"b\" \\ c","itemData":[{"info":)"
        R"({"name":"AKR \"X\"","collection":6,"stickers":["6/3","","",""],"charm":[""],"pattern":517,)"
        R"("stattrack":true},"type":5,"price":21.37}],"x":[null,false,-1e-5,{}]})";
    const std::string alphabet = "{}[]:,\"\\ 0123456789.-+eEtrufalsn/ux";
    // A fixed seed makes each run damage the text in the same way, so a failure can be repeated.
    std::mt19937 random(424242);
    int valid = 0;
    for (int round = 0; round < 20000; ++round) {
        std::string text = original;
        // One to three edits per round. The text is far longer than three characters, so erasing
        // cannot empty it and the modulo by its size below is never by zero.
        for (int edits = 1 + int(random() % 3); edits > 0; --edits) {
            const size_t at = random() % text.size();
            const char c = alphabet[random() % alphabet.size()];
            switch (random() % 3) {
                case 0: text[at] = c; break;
                // The position is below the size, so the character goes in front of an existing
                // one and never after the last.
                case 1: text.insert(text.begin() + long(at), c); break;
                default: text.erase(at, 1); break;
            }
        }
        const bool expected = nlohmann::json::accept(text);
        valid += expected;
        ASSERT_EQ(IsJson(text), expected) << text;
    }
    // If nearly all texts were broken, a cursor that refused everything would still agree with the
    // other parser. More than 1000 of the 20000 rounds must therefore stay valid.
    EXPECT_GT(valid, 1000) << "the damage must leave a fair share valid";
}

TEST(JsonCursorTest, SkipsAnyDepthWithoutRecursion) {
    // A function call per level would exhaust the stack at a million levels. The second text lacks
    // one closing bracket, which shows that the depth is really counted and not just tolerated.
    const size_t depth = 1'000'000;
    EXPECT_TRUE(IsJson(std::string(depth, '[') + std::string(depth, ']')));
    EXPECT_FALSE(IsJson(std::string(depth, '[') + std::string(depth - 1, ']')));
    std::string objects;
    for (size_t i = 0; i < depth; ++i) objects += R"({"a":)";
    objects += "1" + std::string(depth, '}');
    EXPECT_TRUE(IsJson(objects));
}

TEST(JsonCursorTest, UnescapesStrings) {
    const std::pair<std::string, std::string> cases[] = {
        {R"("plain")", "plain"},
        {R"("")", ""},
        {R"("AKR \"Phoenix\"")", "AKR \"Phoenix\""},
        {R"("\\ \/ \b \f \n \r \t")", "\\ / \b \f \n \r \t"},
        {R"("\u0041\u00e9\u0416\u4e2d")", "AéЖ中"},
        {R"("\ud83c\udfaf")", "🎯"},
        {R"("\u0000")", std::string("\0", 1)},
        {"\"Ёлка 🎯\"", "Ёлка 🎯"},
        {R"("a long run of plain text before \"one\" escape and after it")",
         "a long run of plain text before \"one\" escape and after it"},
    };
    for (const auto& [json, expected] : cases) EXPECT_EQ(ReadOneString(json), expected) << json;
}

TEST(JsonCursorTest, WritesUnpairedSurrogatesAsReplacementCharacters) {
    const std::pair<std::string, std::string> cases[] = {
        {R"("\ud800")", "\xEF\xBF\xBD"},
        {R"("\udc00x")", "\xEF\xBF\xBDx"},
        {R"("\ud800\u0041")",
         "\xEF\xBF\xBD"
         "A"},
        {R"("\ud800\ud800\udc00")", "\xEF\xBF\xBD\xF0\x90\x80\x80"},
    };
    for (const auto& [json, expected] : cases) {
        bool replaced = false;
        EXPECT_EQ(ReadOneString(json, &replaced), expected) << json;
        EXPECT_TRUE(replaced) << json;
    }
    bool replaced = true;
    ReadOneString(R"("\ud83c\udfaf")", &replaced);
    EXPECT_FALSE(replaced);
}

TEST(JsonCursorTest, ReadsNumbers) {
    struct Case {
        std::string text;
        double value;
        bool isInteger;
        bool fits;
    };
    // isInteger depends on size as well as spelling: eighteen nines count as an integer, but
    // twenty nines exceed 64 bits and come back as the double 1e20. 1E3 is whole in value but not
    // an integer here, because it has an exponent. fits turns false when the number is too large
    // for a double, as 1e400 is, but the tiny 5e-324 still fits.
    const Case cases[] = {
        {"0", 0, true, true},
        {"-0", 0, true, true},
        {"42", 42, true, true},
        {"-2147483649", -2147483649.0, true, true},
        {"999999999999999999", 999999999999999999.0, true, true},
        {"99999999999999999999", 1e20, false, true},
        {"21.37", 21.37, false, true},
        {"1E3", 1000, false, true},
        {"5e-324", 5e-324, false, true},
        {"1e400", 0, false, false},
        {"-1e400", 0, false, false},
    };
    for (const Case& test : cases) {
        JsonCursor cursor(test.text);
        const JsonNumber number = cursor.ReadNumber();
        cursor.ExpectEnd();
        EXPECT_EQ(number.isInteger, test.isInteger) << test.text;
        EXPECT_EQ(number.fits, test.fits) << test.text;
        // A number that does not fit has no value the caller may rely on, so none is checked.
        if (test.fits) {
            EXPECT_EQ(number.value, test.value) << test.text;
        }
    }
}

TEST(JsonCursorTest, WalksObjectsAndArraysWithEscapedNames) {
    JsonCursor cursor(R"( { "g\u006fld" : [ 1 , 2 ] , "b" : true } )");
    std::vector<std::string> keys;
    std::vector<double> numbers;
    std::string_view key;
    cursor.BeginObject();
    // Each pass consumes the member's value completely, through ReadBool or until NextElement
    // returns false, before the next member is asked for. The key is a view, so it is copied into
    // the list before the cursor moves on.
    while (cursor.NextMember(key)) {
        keys.emplace_back(key);
        // Peek tells the kind without consuming anything, so BeginArray still finds the opening
        // bracket.
        if (cursor.Peek() == JsonKind::Array) {
            cursor.BeginArray();
            while (cursor.NextElement()) numbers.push_back(cursor.ReadNumber().value);
        } else {
            EXPECT_TRUE(cursor.ReadBool());
        }
    }
    cursor.ExpectEnd();
    EXPECT_EQ(keys, (std::vector<std::string>{"gold", "b"}));
    EXPECT_EQ(numbers, (std::vector<double>{1, 2}));
}

}  // namespace
