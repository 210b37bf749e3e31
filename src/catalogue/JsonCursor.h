#pragma once
// A forward-only reader over one JSON text in memory: the caller asks for the value it expects
// next, and anything that breaks the JSON grammar throws JsonSyntaxError. Nothing is indexed or
// copied up front, so reading costs no memory beyond the values taken out, and skipping a value
// uses no recursion however deeply it nests.
#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>

class JsonSyntaxError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

enum class JsonKind { Object, Array, String, Number, Bool, Null };

struct JsonNumber {
    double value = 0;
    int64_t integer = 0;
    bool isInteger = false;  // a whole number of at most 18 digits, written without fraction or exponent
    bool fits = true;        // false when the value is beyond double's range
};

class JsonCursor {
public:
    explicit JsonCursor(std::string_view text) : text(text) {}

    // The kind of the next value.
    JsonKind Peek() {
        Next();
        return KindAt();
    }

    void BeginObject();
    // False at the end of the object; otherwise `key` holds the next member's name (valid until the
    // next call) and the cursor stands at its value, which the caller must read or skip.
    bool NextMember(std::string_view& key);
    void BeginArray();
    // False at the end of the array; otherwise the cursor stands at the next element.
    bool NextElement();

    // `replaced` tells whether an unpaired UTF-16 surrogate escape was written as U+FFFD.
    void ReadString(std::string& out, bool& replaced);
    JsonNumber ReadNumber();
    bool ReadBool();
    // Reads over the next value of any kind, checking its grammar.
    void Skip();
    // Only white space may follow the top-level value.
    void ExpectEnd();
    size_t Remaining() const { return text.size() - at; }

private:
    void SkipWhitespace() {
        while (at < text.size() && (text[at] == ' ' || text[at] == '\n' || text[at] == '\r' || text[at] == '\t')) ++at;
    }
    // The next character after white space; throws at the end of the text.
    char Next() {
        SkipWhitespace();
        if (at == text.size()) FailAtEnd();
        return text[at];
    }
    JsonKind KindAt() const;
    void Expect(char c) {
        if (at < text.size() && text[at] == c) {
            ++at;
            return;
        }
        ExpectAfterWhitespace(c);
    }
    void ExpectAfterWhitespace(char c);
    void ExpectWord(std::string_view word);
    std::string_view ScanString(std::string& scratch, bool& replaced);
    void AppendEscape(std::string& out, bool& replaced);
    uint32_t ReadHex4();
    struct ScannedNumber {
        std::string_view text;
        uint64_t digits = 0;  // all digits before any exponent, as one integer
        size_t fractionDigits = 0;
        bool negative = false;
        bool hasExponent = false;
        bool exact = false;  // `digits` holds the value without overflow and there is no exponent
    };
    ScannedNumber ScanNumber();
    [[noreturn]] void FailAtEnd() const;
    [[noreturn]] void Fail(std::string_view what) const;

    std::string_view text;
    size_t at = 0;
    bool justOpened = false;
    std::string keyScratch;
};
