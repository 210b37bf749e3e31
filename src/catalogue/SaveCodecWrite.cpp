#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>

#include "catalogue/SaveCodec.h"

// Written by hand into one string: a save of 100 000 entries is written on every pause, and a
// DOM would cost several times the text's size in memory.
namespace {

constexpr std::string_view ReplacementCharacter = "\xEF\xBF\xBD";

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

void AppendEscaped(std::string& out, char c) {
    switch (c) {
        case '"': out += "\\\""; return;
        case '\\': out += "\\\\"; return;
        case '\b': out += "\\b"; return;
        case '\f': out += "\\f"; return;
        case '\n': out += "\\n"; return;
        case '\r': out += "\\r"; return;
        case '\t': out += "\\t"; return;
        default: break;
    }
    constexpr char hex[] = "0123456789abcdef";
    out += "\\u00";
    out += hex[uint8_t(c) >> 4];
    out += hex[uint8_t(c) & 0xF];
}

// A name typed by the player could hold bytes that are not UTF-8; they are written as U+FFFD so
// the file always stays valid UTF-8 and readable.
void AppendString(std::string& out, std::string_view text) {
    out += '"';
    size_t runStart = 0;
    size_t i = 0;
    while (i < text.size()) {
        const uint8_t c = uint8_t(text[i]);
        if (c >= 0x20 && c < 0x80 && c != '"' && c != '\\') {
            ++i;
            continue;
        }
        const size_t sequence = c >= 0x80 ? Utf8SequenceLength(text, i) : 0;
        if (sequence > 0) {
            i += sequence;
            continue;
        }
        out.append(text, runStart, i - runStart);
        if (c >= 0x80) {
            out += ReplacementCharacter;
        } else {
            AppendEscaped(out, char(c));
        }
        runStart = ++i;
    }
    out.append(text, runStart, i - runStart);
    out += '"';
}

void AppendInt(std::string& out, int64_t value) {
    std::array<char, 24> digits;
    const auto end = std::to_chars(digits.data(), digits.data() + digits.size(), value).ptr;
    out.append(digits.data(), end);
}

// Shortest text that reads back to the same double; a whole number keeps a ".0" as JSON
// serialisers write doubles. Non-finite values have no JSON form and are written as 0.
void AppendDouble(std::string& out, double value) {
    if (!std::isfinite(value)) value = 0;
    std::array<char, 32> digits;
    const auto end = std::to_chars(digits.data(), digits.data() + digits.size(), value).ptr;
    const std::string_view text(digits.data(), size_t(end - digits.data()));
    out += text;
    if (text.find_first_of(".e") == std::string_view::npos) out += ".0";
}

void AppendStrings(std::string& out, const std::vector<std::string>& values) {
    out += '[';
    for (size_t i = 0; i < values.size(); ++i) {
        if (i > 0) out += ',';
        AppendString(out, values[i]);
    }
    out += ']';
}

void AppendInts(std::string& out, const std::vector<int32_t>& values) {
    out += '[';
    for (size_t i = 0; i < values.size(); ++i) {
        if (i > 0) out += ',';
        AppendInt(out, values[i]);
    }
    out += ']';
}

void AppendEntry(std::string& out, const ItemData& entry) {
    const ItemInfo::Info& info = entry.info;
    out += R"({"info":{"name":)";
    AppendString(out, info.name);
    out += R"(,"collection":)";
    AppendInt(out, int32_t(info.collection));
    out += R"(,"stickers":)";
    AppendStrings(out, info.stickers);
    out += R"(,"charm":)";
    AppendStrings(out, info.charm);
    out += R"(,"pattern":)";
    AppendInt(out, info.pattern);
    out += R"(,"stattrack":)";
    out += info.stattrack ? "true" : "false";
    out += R"(},"type":)";
    AppendInt(out, int32_t(entry.type));
    out += R"(,"price":)";
    AppendDouble(out, entry.price);
    out += '}';
}

size_t EstimatedSize(const SaveData& data) {
    size_t size = 512 + data.name.size() + data.id.size();
    for (const std::string& code : data.activatedPromo) size += code.size() + 3;
    for (const ItemData& entry : data.itemData) {
        size += 160 + entry.info.name.size();
        for (const std::string& slot : entry.info.stickers) size += slot.size() + 3;
        for (const std::string& slot : entry.info.charm) size += slot.size() + 3;
    }
    return size;
}

}  // namespace

std::string EncodeSaveJson(const SaveData& data) {
    std::string out;
    out.reserve(EstimatedSize(data));
    out += R"({"gold":)";
    AppendDouble(out, data.gold);
    out += R"(,"coin":)";
    AppendDouble(out, data.coin);
    out += R"(,"avatarID":)";
    AppendInt(out, data.avatarID);
    out += R"(,"lvl":)";
    AppendInt(out, data.lvl);
    out += R"(,"points":)";
    AppendInt(out, data.points);
    out += R"(,"name":)";
    AppendString(out, data.name);
    out += R"(,"id":)";
    AppendString(out, data.id);
    out += R"(,"qtySpins":)";
    AppendInts(out, data.qtySpins);
    out += R"(,"enemiesDefeat":)";
    AppendInt(out, data.enemiesDefeat);
    out += R"(,"selectedWeapon":)";
    AppendInt(out, data.selectedWeapon);
    out += R"(,"activatedPromo":)";
    AppendStrings(out, data.activatedPromo);
    out += R"(,"itemData":[)";
    for (size_t i = 0; i < data.itemData.size(); ++i) {
        if (i > 0) out += ',';
        AppendEntry(out, data.itemData[i]);
    }
    out += R"(],"bombsPlanted":)";
    AppendInt(out, data.bombsPlanted);
    out += R"(,"clicks":)";
    AppendInt(out, data.clicks);
    out += R"(,"goldClickLvl":)";
    AppendInt(out, data.goldClickLvl);
    out += R"(,"coinClickLvl":)";
    AppendInt(out, data.coinClickLvl);
    out += R"(,"loseStrike":)";
    AppendInt(out, data.loseStrike);
    out += '}';
    return out;
}

std::string EncodeSaveText(const SaveData& data) { return EncodeBase64(EncodeSaveJson(data)); }
