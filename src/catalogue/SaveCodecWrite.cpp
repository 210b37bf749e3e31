#include <algorithm>
#include <array>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <optional>
#include <unordered_map>
#include <utility>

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
    // A piece of any length, reserving its own room; with a Base64 sink its bulk is encoded from
    // where it lies rather than copied through the buffer first.
    void PutLong(std::string_view text);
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
    void Clear() { end = buffer.get(); }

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

void JsonOut::PutLong(std::string_view text) {
    if (base64 && text.size() >= capacity) {
        // The buffer first makes up whole groups of three, so the bulk continues them exactly.
        const size_t head = std::min(text.size(), (3 - Size() % 3) % 3);
        Reserve(head);
        Put(text.substr(0, head));
        text.remove_prefix(head);
        PassOn(false);
        const size_t bulk = text.size() / 3 * 3;
        AppendBase64(*base64, text.substr(0, bulk));
        text.remove_prefix(bulk);
    }
    Reserve(text.size());
    Put(text);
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

// `putEntries(out, entries)` writes the inventory entries, separated by commas.
template <class PutEntries>
void WriteSaveJson(const SaveData& data, JsonOut& out, PutEntries putEntries) {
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
    putEntries(out, data.itemData);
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

void PutFreshEntries(JsonOut& out, const std::vector<ItemData>& entries) {
    for (size_t i = 0; i < entries.size(); ++i) {
        out.Reserve(1);
        if (i > 0) out.Put(',');
        out.PutEntry(entries[i]);
    }
}

template <class PutEntries>
std::string JsonText(const SaveData& data, PutEntries putEntries) {
    JsonOut out(ExpectedJsonSize(data));
    WriteSaveJson(data, out, putEntries);
    return std::string(out.Text());
}

template <class PutEntries>
std::string Base64Text(const SaveData& data, PutEntries putEntries) {
    std::string text;
    text.reserve(ExpectedJsonSize(data) / 3 * 4 + 4);
    JsonOut out(64 * 1024, &text);
    WriteSaveJson(data, out, putEntries);
    out.Finish();
    return text;
}

// Whether the two entries are written as the same text: every member the writer writes, the
// price bit for bit (0 and -0 compare equal but are written differently).
bool WrittenAlike(const ItemData& a, const ItemData& b) {
    const auto written = [](const ItemMarks& marks) { return std::pair(marks.locked, marks.unseen && !marks.sighted); };
    return a.info == b.info && a.type == b.type &&
           std::bit_cast<uint64_t>(a.price) == std::bit_cast<uint64_t>(b.price) && written(a.marks) == written(b.marks);
}

// A hash of what WrittenAlike compares, for finding an entry far from its old place.
size_t WrittenHash(const ItemData& entry) {
    size_t hash = std::hash<std::string>{}(entry.info.name);
    const auto mix = [&](uint64_t value) { hash = (hash ^ value) * 0x100000001b3ull; };
    mix(uint64_t(entry.info.pattern));
    mix(std::bit_cast<uint64_t>(entry.price));
    return hash;
}

}  // namespace

std::string EncodeSaveJson(const SaveData& data) { return JsonText(data, PutFreshEntries); }

std::string EncodeSaveText(const SaveData& data) { return Base64Text(data, PutFreshEntries); }

// One encoding: each entry is looked for among the last encoding's, first just past where the
// previous one was found (removed, added or changed entries cost only themselves), then, once
// that has failed often, anywhere (a sorted list). Each old entry is used at most once, and moved rather
// than copied into the new list.
class SaveJsonCache::Encoding {
public:
    // The lists of the encoding before last are written over: their memory is already the
    // process's, where fresh blocks of this size would be the kernel's new pages every save.
    explicit Encoding(SaveJsonCache& cache)
        : cache(cache),
          used(cache.slots.size(), false),
          slots(std::move(cache.spareSlots)),
          texts(std::move(cache.spareTexts)) {
        slots.clear();
        texts.clear();
        slots.reserve(cache.slots.size());
        texts.reserve(cache.texts.size());
    }

    // The entries as the JSON array's content, into `texts`, then on to `out` in one piece.
    void Put(JsonOut& out, const std::vector<ItemData>& entries) {
        for (const ItemData& entry : entries) {
            if (!slots.empty()) texts.push_back(',');
            Put(entry);
        }
        out.PutLong(texts);
    }

    void Put(const ItemData& entry) {
        const size_t begin = texts.size();
        if (const std::optional<size_t> old = Match(entry)) {
            Slot& slot = cache.slots[*old];
            texts.append(cache.texts, slot.begin, slot.length);
            slots.push_back({std::move(slot.entry), begin, slot.length});
            ++reused;
        } else {
            fresh.Clear();
            fresh.PutEntry(entry);
            texts.append(fresh.Text());
            slots.push_back({entry, begin, fresh.Text().size()});
        }
    }

    void Keep() {
        std::swap(cache.slots, slots);
        std::swap(cache.texts, texts);
        cache.spareSlots = std::move(slots);
        cache.spareTexts = std::move(texts);
        cache.reused = reused;
    }

private:
    // How far past the last match an entry is looked for before the whole old list is.
    static constexpr size_t LookAhead = 16;
    static constexpr size_t MissesBeforeIndex = 64;
    // The old entries of one hash in order, and the first of them perhaps still unused.
    struct Candidates {
        std::vector<size_t> slots;
        size_t next = 0;
    };

    std::optional<size_t> Match(const ItemData& entry) {
        const size_t end = std::min(cache.slots.size(), cursor + 1 + LookAhead);
        for (size_t old = cursor; old < end; ++old)
            if (!used[old] && WrittenAlike(cache.slots[old].entry, entry)) return Use(old);
        // A few changed or added entries are cheaper to write than an index of every old one.
        if (cache.slots.empty() || ++misses <= MissesBeforeIndex) return std::nullopt;
        if (byHash.empty())
            for (size_t old = 0; old < cache.slots.size(); ++old)
                byHash[WrittenHash(cache.slots[old].entry)].slots.push_back(old);
        const auto found = byHash.find(WrittenHash(entry));
        if (found == byHash.end()) return std::nullopt;
        Candidates& candidates = found->second;
        while (candidates.next < candidates.slots.size() && used[candidates.slots[candidates.next]]) ++candidates.next;
        for (size_t i = candidates.next; i < candidates.slots.size(); ++i) {
            const size_t old = candidates.slots[i];
            if (!used[old] && WrittenAlike(cache.slots[old].entry, entry)) return Use(old);
        }
        return std::nullopt;
    }

    size_t Use(size_t old) {
        used[old] = true;
        cursor = old + 1;
        return old;
    }

    SaveJsonCache& cache;
    std::vector<bool> used;
    std::unordered_map<size_t, Candidates> byHash;  // made at the first entry not found nearby
    std::vector<Slot> slots;
    std::string texts;
    JsonOut fresh{1024};
    size_t cursor = 0;
    size_t misses = 0;
    size_t reused = 0;
};

template <class Write>
std::string SaveJsonCache::Encode(Write write) {
    Encoding encoding(*this);
    try {
        std::string text =
            write([&](JsonOut& out, const std::vector<ItemData>& entries) { encoding.Put(out, entries); });
        encoding.Keep();
        return text;
    } catch (...) {
        // Old entries may have been moved out: nothing kept can be trusted.
        slots.clear();
        texts.clear();
        reused = 0;
        throw;
    }
}

std::string SaveJsonCache::Json(const SaveData& data) {
    return Encode([&](auto putEntries) { return JsonText(data, putEntries); });
}

std::string SaveJsonCache::Text(const SaveData& data) {
    return Encode([&](auto putEntries) { return Base64Text(data, putEntries); });
}
