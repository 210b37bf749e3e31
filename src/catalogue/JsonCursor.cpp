#include "catalogue/JsonCursor.h"

#include <charconv>
#include <vector>

#include "catalogue/JsonBytes.h"

namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// The ranges give one to four bytes: the first byte's top bits state the length, and each later
// byte carries six bits under 0x80. U+20AC takes three bytes, E2 82 AC.
void AppendUtf8(std::string& out, uint32_t codePoint) {
    if (codePoint < 0x80) {
        out += char(codePoint);
    } else if (codePoint < 0x800) {
        out += char(0xC0 | (codePoint >> 6));
        out += char(0x80 | (codePoint & 0x3F));
    } else if (codePoint < 0x10000) {
        out += char(0xE0 | (codePoint >> 12));
        out += char(0x80 | ((codePoint >> 6) & 0x3F));
        out += char(0x80 | (codePoint & 0x3F));
    } else {
        out += char(0xF0 | (codePoint >> 18));
        out += char(0x80 | ((codePoint >> 12) & 0x3F));
        out += char(0x80 | ((codePoint >> 6) & 0x3F));
        out += char(0x80 | (codePoint & 0x3F));
    }
}

}  // namespace

void JsonCursor::ExpectAfterWhitespace(char c) {
    if (Next() != c) Fail(std::string("expected '") + c + "'");
    ++at;
}

void JsonCursor::ExpectWord(std::string_view word) {
    if (text.substr(at, word.size()) != word) Fail("not a JSON value");
    at += word.size();
}

void JsonCursor::BeginObject() {
    Expect('{');
    justOpened = true;
}

// Looks for the closing brace before the comma, so an empty object works and {"a":1,} fails: after
// the comma a quote is required.
bool JsonCursor::NextMember(std::string_view& key) {
    if (Next() == '}') {
        ++at;
        justOpened = false;
        return false;
    }
    if (!justOpened) Expect(',');
    justOpened = false;
    if (Next() != '"') Fail("expected a member name");
    bool replaced = false;
    key = ScanString(keyScratch, replaced);
    Expect(':');
    return true;
}

void JsonCursor::BeginArray() {
    Expect('[');
    justOpened = true;
}

// Returns true right after a comma without looking further, so in [1,] it is the read of the next
// element that fails.
bool JsonCursor::NextElement() {
    if (Next() == ']') {
        ++at;
        justOpened = false;
        return false;
    }
    if (!justOpened) Expect(',');
    justOpened = false;
    return true;
}

void JsonCursor::ReadString(std::string& out, bool& replaced) {
    if (Next() != '"') Fail("expected a string");
    const std::string_view value = ScanString(out, replaced);
    if (value.data() != out.data()) out.assign(value);
}

// The string's content: a view into the text when it holds no escapes, else `scratch` filled
// with the unescaped content. The bytes are already known to be UTF-8.
std::string_view JsonCursor::ScanString(std::string& scratch, bool& replaced) {
    const size_t start = ++at;
    size_t runStart = start;
    bool escaped = false;
    for (;;) {
        // With nonAscii false, bytes from 0x80 up are passed over as plain content, so this stops
        // only at a quote, a backslash or a control character.
        at = jsonbytes::FindSpecial(text, at, false);
        if (at == text.size()) Fail("a string that never ends");
        const char c = text[at];
        if (c == '"') {
            if (!escaped) return text.substr(start, at++ - start);
            scratch.append(text.data() + runStart, at++ - runStart);
            return scratch;
        }
        if (c != '\\') Fail("a control character inside a string");
        // Cleared only at the first escape; clearing again later would lose the runs already
        // copied.
        if (!escaped) scratch.clear();
        escaped = true;
        scratch.append(text.data() + runStart, at - runStart);
        AppendEscape(scratch, replaced);
        runStart = at;
    }
}

void JsonCursor::AppendEscape(std::string& out, bool& replaced) {
    if (++at == text.size()) Fail("a string that never ends");
    const char c = text[at++];
    switch (c) {
        case '"': out += '"'; return;
        case '\\': out += '\\'; return;
        case '/': out += '/'; return;
        case 'b': out += '\b'; return;
        case 'f': out += '\f'; return;
        case 'n': out += '\n'; return;
        case 'r': out += '\r'; return;
        case 't': out += '\t'; return;
        case 'u': break;
        default: Fail("an unknown escape in a string");
    }
    uint32_t unit = ReadHex4();
    const bool high = unit >= 0xD800 && unit <= 0xDBFF;
    if (high && text.substr(at, 2) == "\\u") {
        const size_t afterHigh = at;
        at += 2;
        const uint32_t low = ReadHex4();
        if (low >= 0xDC00 && low <= 0xDFFF) return AppendUtf8(out, 0x10000 + ((unit - 0xD800) << 10) + (low - 0xDC00));
        at = afterHigh;  // the next escape stands on its own
    }
    if (unit >= 0xD800 && unit <= 0xDFFF) {
        // Set but never cleared here, so a caller can gather it over several strings and must
        // start it at false.
        replaced = true;
        unit = 0xFFFD;
    }
    AppendUtf8(out, unit);
}

uint32_t JsonCursor::ReadHex4() {
    if (at + 4 > text.size()) Fail("a string that never ends");
    uint32_t value = 0;
    for (int i = 0; i < 4; ++i) {
        const char c = text[at++];
        const int digit = IsDigit(c)               ? c - '0'
                          : (c >= 'a' && c <= 'f') ? c - 'a' + 10
                          : (c >= 'A' && c <= 'F') ? c - 'A' + 10
                                                   : -1;
        if (digit < 0) Fail("a bad \\u escape");
        value = value * 16 + uint32_t(digit);
    }
    return value;
}

// -?(0|[1-9][0-9]*)(\.[0-9]+)?([eE][+-]?[0-9]+)?, keeping the digits' value while they are read:
// nearly every number in a save is a small whole number or a price with two decimals.
JsonCursor::ScannedNumber JsonCursor::ScanNumber() {
    ScannedNumber number;
    const size_t start = at;
    size_t digitCount = 0;
    const auto digits = [&] {
        const size_t first = at;
        for (; at < text.size() && IsDigit(text[at]); ++at)
            number.digits = number.digits * 10 + uint64_t(text[at] - '0');
        if (at == first) Fail("a malformed number");
        digitCount += at - first;
    };
    const bool negative = at < text.size() && text[at] == '-';
    if (negative) ++at;
    if (at < text.size() && text[at] == '0') {
        ++at;
        digitCount = 1;
    } else {
        digits();
    }
    const size_t integerDigits = digitCount;
    if (at < text.size() && text[at] == '.') {
        ++at;
        digits();
    }
    number.fractionDigits = digitCount - integerDigits;
    if (at < text.size() && (text[at] == 'e' || text[at] == 'E')) {
        number.hasExponent = true;
        ++at;
        if (at < text.size() && (text[at] == '+' || text[at] == '-')) ++at;
        digits();
    }
    // 18 digits always fit in 64 bits, so the value kept above is exact.
    number.exact = !number.hasExponent && digitCount <= 18;
    number.negative = negative;
    number.text = text.substr(start, at - start);
    return number;
}

JsonNumber JsonCursor::ReadNumber() {
    Next();
    const ScannedNumber scanned = ScanNumber();
    JsonNumber result;
    if (scanned.exact && scanned.fractionDigits == 0) {
        result.isInteger = true;
        result.integer = scanned.negative ? -int64_t(scanned.digits) : int64_t(scanned.digits);
        result.value = double(result.integer);
        return result;
    }
    // A whole number below 2^53 and a power of ten up to 1e22 are both exact doubles, so one
    // division rounds correctly: the same double any exact conversion gives.
    constexpr double powers[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11,
                                 1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
    if (scanned.exact && scanned.digits < (uint64_t(1) << 53) && scanned.fractionDigits <= 22) {
        result.value = double(scanned.digits) / powers[scanned.fractionDigits];
        if (scanned.negative) result.value = -result.value;
        return result;
    }
    // The grammar is already checked; only the range can fail here.
    const char* begin = scanned.text.data();
    const char* end = begin + scanned.text.size();
    result.fits = std::from_chars(begin, end, result.value).ec == std::errc();
    return result;
}

bool JsonCursor::ReadBool() {
    if (Next() == 't') {
        ExpectWord("true");
        return true;
    }
    ExpectWord("false");
    return false;
}

void JsonCursor::Skip() {
    // One entry per open container: true for an object.
    std::vector<bool> open;
    std::string scratch;
    bool replaced = false;
    do {
        switch (Peek()) {
            case JsonKind::Object:
                BeginObject();
                open.push_back(true);
                break;
            case JsonKind::Array:
                BeginArray();
                open.push_back(false);
                break;
            case JsonKind::String: ScanString(scratch, replaced); break;
            case JsonKind::Number: ScanNumber(); break;
            case JsonKind::Bool: ReadBool(); break;
            case JsonKind::Null: ExpectWord("null"); break;
        }
        std::string_view key;
        while (!open.empty() && !(open.back() ? NextMember(key) : NextElement())) open.pop_back();
    } while (!open.empty());
}

void JsonCursor::ExpectEnd() {
    SkipWhitespace();
    if (at != text.size()) Fail("text after the JSON value");
}

// Judges by the first character alone and needs one at the cursor, so Next must run first; reading
// the value checks the rest.
JsonKind JsonCursor::KindAt() const {
    switch (text[at]) {
        case '{': return JsonKind::Object;
        case '[': return JsonKind::Array;
        case '"': return JsonKind::String;
        case 't':
        case 'f': return JsonKind::Bool;
        case 'n': return JsonKind::Null;
        default: break;
    }
    if (text[at] == '-' || IsDigit(text[at])) return JsonKind::Number;
    Fail("not a JSON value");
}

void JsonCursor::FailAtEnd() const { Fail("the text ends early"); }

// The offset is where the cursor stands, which can be just past the offending character, as in
// ReadHex4.
void JsonCursor::Fail(std::string_view what) const {
    throw JsonSyntaxError(std::string(what) + " at byte " + std::to_string(at));
}
