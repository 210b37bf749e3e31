#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <memory>

#include "catalogue/JsonBytes.h"
#include "catalogue/SaveCodec.h"

// Written by hand into one buffer: a save of 100 000 entries is written on every pause, and a DOM
// would cost several times the text's size in memory.
namespace {

constexpr std::string_view ReplacementCharacter = "\xEF\xBF\xBD";
constexpr size_t MaxNumberText = 32;

// The text under construction. Each piece first reserves the most room it can take, then writes
// without further checks. Without a Base64 sink the whole text stays in the buffer; with one, the
// buffer is passed on as Base64 whenever it fills, so the JSON text is never held whole.
class JsonOut {
public:
    explicit JsonOut(size_t capacity, std::string* base64 = nullptr)
        : buffer(std::make_unique_for_overwrite<char[]>(capacity)),
          end(buffer.get()),
          capacity(capacity),
          base64(base64) {}

    void Reserve(size_t bytes) {
        if (capacity - Size() >= bytes) return;
        if (base64) PassOn(false);
        if (capacity - Size() < bytes) Grow(Size() + bytes);
    }
    // Passes on what is left; only with a Base64 sink.
    void Finish() { PassOn(true); }
    void Put(char c) { *end++ = c; }
    void Put(std::string_view text) {
        std::memcpy(end, text.data(), text.size());
        end += text.size();
    }
    // The room a string can take: every byte escaped as \u00XX at worst.
    static size_t StringRoom(std::string_view text) { return 2 + 6 * text.size(); }

    void PutString(std::string_view text);
    void PutInt(int64_t value) { end = std::to_chars(end, end + MaxNumberText, value).ptr; }
    void PutDouble(double value);
    bool PutCents(double value);
    void PutStrings(const std::vector<std::string>& values);
    void PutInts(const std::vector<int32_t>& values);
    void PutEntry(const ItemData& entry);

    std::string_view Text() const { return {buffer.get(), Size()}; }

private:
    size_t Size() const { return size_t(end - buffer.get()); }
    void PutEscaped(char c);
    void Grow(size_t needed);
    void PassOn(bool last);

    std::unique_ptr<char[]> buffer;
    char* end;
    size_t capacity;
    std::string* base64;
};

void JsonOut::Grow(size_t needed) {
    const size_t size = Size();
    capacity = std::max(capacity * 2, needed);
    auto larger = std::make_unique_for_overwrite<char[]>(capacity);
    std::memcpy(larger.get(), buffer.get(), size);
    buffer = std::move(larger);
    end = buffer.get() + size;
}

// Whole groups of three bytes encode on their own; up to two stay for the next pass.
void JsonOut::PassOn(bool last) {
    const size_t size = Size();
    const size_t passed = last ? size : size / 3 * 3;
    AppendBase64(*base64, {buffer.get(), passed});
    std::memmove(buffer.get(), buffer.get() + passed, size - passed);
    end = buffer.get() + (size - passed);
}

// Length of the well-formed UTF-8 sequence starting at `at`, or 0 when the bytes there are not one.
size_t Utf8SequenceLength(std::string_view text, size_t at) {
    const auto byte = [&](size_t i) { return at + i < text.size() ? uint8_t(text[at + i]) : uint8_t(0); };
    const auto continuation = [&](size_t i, uint8_t low = 0x80, uint8_t high = 0xBF) {
        return byte(i) >= low && byte(i) <= high;
    };
    const uint8_t lead = byte(0);
    if (lead >= 0xC2 && lead <= 0xDF) return continuation(1) ? 2 : 0;
    if (lead >= 0xE0 && lead <= 0xEF) {
        const uint8_t low = lead == 0xE0 ? 0xA0 : 0x80;
        const uint8_t high = lead == 0xED ? 0x9F : 0xBF;  // no UTF-16 surrogates
        return continuation(1, low, high) && continuation(2) ? 3 : 0;
    }
    if (lead >= 0xF0 && lead <= 0xF4) {
        const uint8_t low = lead == 0xF0 ? 0x90 : 0x80;
        const uint8_t high = lead == 0xF4 ? 0x8F : 0xBF;  // nothing above U+10FFFF
        return continuation(1, low, high) && continuation(2) && continuation(3) ? 4 : 0;
    }
    return 0;
}

void JsonOut::PutEscaped(char c) {
    switch (c) {
        case '"': return Put("\\\"");
        case '\\': return Put("\\\\");
        case '\b': return Put("\\b");
        case '\f': return Put("\\f");
        case '\n': return Put("\\n");
        case '\r': return Put("\\r");
        case '\t': return Put("\\t");
        default: break;
    }
    constexpr char hex[] = "0123456789abcdef";
    Put("\\u00");
    Put(hex[uint8_t(c) >> 4]);
    Put(hex[uint8_t(c) & 0xF]);
}

// A name typed by the player could hold bytes that are not UTF-8; they are written as U+FFFD so
// the file always stays valid UTF-8 and readable.
void JsonOut::PutString(std::string_view text) {
    if (text.empty()) return Put("\"\"");  // most sticker slots
    Put('"');
    size_t runStart = 0;
    size_t i = 0;
    while ((i = jsonbytes::FindSpecial(text, i, true)) < text.size()) {
        const uint8_t c = uint8_t(text[i]);
        const size_t sequence = c >= 0x80 ? Utf8SequenceLength(text, i) : 0;
        if (sequence > 0) {
            i += sequence;
            continue;
        }
        Put(text.substr(runStart, i - runStart));
        if (c >= 0x80) {
            Put(ReplacementCharacter);
        } else {
            PutEscaped(char(c));
        }
        runStart = ++i;
    }
    Put(text.substr(runStart));
    Put('"');
}

// Shortest text that reads back to the same double; a whole number keeps a ".0" as JSON
// serialisers write doubles. Non-finite values have no JSON form and are written as 0.
void JsonOut::PutDouble(double value) {
    if (!std::isfinite(value)) value = 0;
    if (PutCents(value)) return;
    char* const start = end;
    end = std::to_chars(end, end + MaxNumberText, value).ptr;
    if (std::none_of(start, end, [](char c) { return c == '.' || c == 'e'; })) Put(".0");
}

// Prices and balances are nearly all whole cents below 100 000. When the double is exactly the one
// nearest its cents over 100, that decimal (at most 7 digits) is the only one of 15 digits or fewer
// that reads back to it, so it is the shortest text, and below 100 000 it is never longer than the
// exponent form: the general conversion would write the same characters, more slowly.
bool JsonOut::PutCents(double value) {
    if (!(value >= 0 && value < 1e5) || std::signbit(value)) return false;
    const int64_t cents = std::llround(value * 100);
    if (double(cents) / 100 != value) return false;
    end = std::to_chars(end, end + MaxNumberText, cents / 100).ptr;
    const int fraction = int(cents % 100);
    Put('.');
    Put(char('0' + fraction / 10));
    if (fraction % 10 != 0) Put(char('0' + fraction % 10));
    return true;
}

void JsonOut::PutStrings(const std::vector<std::string>& values) {
    // Most entries' sticker and charm slots are all empty: the whole list is one known text.
    constexpr std::string_view emptySlots[] = {"[]", "[\"\"]", "[\"\",\"\"]", "[\"\",\"\",\"\"]",
                                               "[\"\",\"\",\"\",\"\"]"};
    if (values.size() < std::size(emptySlots) &&
        std::all_of(values.begin(), values.end(), [](const std::string& value) { return value.empty(); })) {
        Reserve(emptySlots[values.size()].size());
        return Put(emptySlots[values.size()]);
    }
    size_t room = 2;
    for (const std::string& value : values) room += StringRoom(value) + 1;
    Reserve(room);
    Put('[');
    for (size_t i = 0; i < values.size(); ++i) {
        if (i > 0) Put(',');
        PutString(values[i]);
    }
    Put(']');
}

void JsonOut::PutInts(const std::vector<int32_t>& values) {
    Reserve(2 + values.size() * (MaxNumberText + 1));
    Put('[');
    for (size_t i = 0; i < values.size(); ++i) {
        if (i > 0) Put(',');
        PutInt(values[i]);
    }
    Put(']');
}

void JsonOut::PutEntry(const ItemData& entry) {
    const ItemInfo::Info& info = entry.info;
    Reserve(160 + 4 * MaxNumberText + StringRoom(info.name));
    Put(R"({"info":{"name":)");
    PutString(info.name);
    Put(R"(,"collection":)");
    PutInt(int32_t(info.collection));
    Put(R"(,"stickers":)");
    PutStrings(info.stickers);
    Reserve(160 + 4 * MaxNumberText);
    Put(R"(,"charm":)");
    PutStrings(info.charm);
    Reserve(160 + 4 * MaxNumberText);
    Put(R"(,"pattern":)");
    PutInt(info.pattern);
    Put(R"(,"stattrack":)");
    Put(info.stattrack ? "true" : "false");
    Put(R"(},"type":)");
    PutInt(int32_t(entry.type));
    Put(R"(,"price":)");
    PutDouble(entry.price);
    // Written only when set, so a save without marks is byte for byte what it always was; an older
    // reader skips members it does not know.
    if (entry.marks.locked) Put(R"(,"locked":true)");
    if (entry.marks.unseen && !entry.marks.sighted) Put(R"(,"new":true)");
    Put('}');
}

// About 150 bytes make a typical entry.
size_t ExpectedJsonSize(const SaveData& data) { return 1024 + 160 * data.itemData.size(); }

void WriteSaveJson(const SaveData& data, JsonOut& out) {
    out.Reserve(256 + 7 * MaxNumberText + JsonOut::StringRoom(data.name) + JsonOut::StringRoom(data.id));
    out.Put(R"({"gold":)");
    out.PutDouble(data.gold);
    out.Put(R"(,"coin":)");
    out.PutDouble(data.coin);
    out.Put(R"(,"avatarID":)");
    out.PutInt(data.avatarID);
    out.Put(R"(,"lvl":)");
    out.PutInt(data.lvl);
    out.Put(R"(,"points":)");
    out.PutInt(data.points);
    out.Put(R"(,"name":)");
    out.PutString(data.name);
    out.Put(R"(,"id":)");
    out.PutString(data.id);
    out.Put(R"(,"qtySpins":)");
    out.PutInts(data.qtySpins);
    out.Reserve(64 + 2 * MaxNumberText);
    out.Put(R"(,"enemiesDefeat":)");
    out.PutInt(data.enemiesDefeat);
    out.Put(R"(,"selectedWeapon":)");
    out.PutInt(data.selectedWeapon);
    out.Put(R"(,"activatedPromo":)");
    out.PutStrings(data.activatedPromo);
    out.Reserve(16);
    out.Put(R"(,"itemData":[)");
    for (size_t i = 0; i < data.itemData.size(); ++i) {
        out.Reserve(1);
        if (i > 0) out.Put(',');
        out.PutEntry(data.itemData[i]);
    }
    out.Reserve(128 + 5 * MaxNumberText);
    out.Put(R"(],"bombsPlanted":)");
    out.PutInt(data.bombsPlanted);
    out.Put(R"(,"clicks":)");
    out.PutInt(data.clicks);
    out.Put(R"(,"goldClickLvl":)");
    out.PutInt(data.goldClickLvl);
    out.Put(R"(,"coinClickLvl":)");
    out.PutInt(data.coinClickLvl);
    out.Put(R"(,"loseStrike":)");
    out.PutInt(data.loseStrike);
    if (!data.collectionRewards.empty()) {
        out.Put(R"(,"collectionRewards":)");
        out.PutInts(data.collectionRewards);
        out.Reserve(1);
    }
    out.Put('}');
}

}  // namespace

std::string EncodeSaveJson(const SaveData& data) {
    JsonOut out(ExpectedJsonSize(data));
    WriteSaveJson(data, out);
    return std::string(out.Text());
}

std::string EncodeSaveText(const SaveData& data) {
    std::string text;
    text.reserve(ExpectedJsonSize(data) / 3 * 4 + 4);
    JsonOut out(64 * 1024, &text);
    WriteSaveJson(data, out);
    out.Finish();
    return text;
}
