#include "history/HistoryLine.h"

#include <cmath>

#include <nlohmann/json.hpp>

namespace history {
namespace {

using Json = nlohmann::json;

// Indexed by Gold and Coin. These strings are member names in the file, so renaming one makes
// lines already written with it unreadable.
constexpr const char* CurrencyNames[CurrencyCount] = {"Gold", "Coin"};
// A record is three levels deep (record, items, item); anything far deeper is not ours, and
// refusing it before parsing keeps a hostile line from costing deep recursion.
constexpr int MaxDepth = 8;

bool TooDeep(std::string_view line) {
    int depth = 0;
    bool inString = false, escaped = false;
    for (char c : line) {
        if (inString) {
            if (escaped)
                escaped = false;
            else if (c == '\\')
                escaped = true;
            else if (c == '"')
                inString = false;
        } else if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            if (++depth > MaxDepth) return true;
        } else if (c == ']' || c == '}') {
            --depth;
        }
    }
    return false;
}

Json Amounts(const std::array<double, CurrencyCount>& amounts) {
    Json out = Json::object();
    for (int c = 0; c < CurrencyCount; ++c)
        if (amounts[size_t(c)] != 0) out[CurrencyNames[c]] = amounts[size_t(c)];
    return out;
}

// The type is tested first because converting a string or an object would throw. JSON has no NaN
// or infinity; the library writes them as null, which fails this test.
std::optional<double> FiniteNumber(const Json& value) {
    if (!value.is_number()) return std::nullopt;
    const double number = value.get<double>();
    if (!std::isfinite(number)) return std::nullopt;
    return number;
}

// Missing means none of either currency; an unknown currency name is refused.
bool ReadAmounts(const Json& record, const char* key, std::array<double, CurrencyCount>& out) {
    const auto found = record.find(key);
    if (found == record.end()) return true;
    if (!found->is_object()) return false;
    for (const auto& [name, value] : found->items()) {
        // Stays -1 for a name that is in neither slot, so {"Coin": 5} sets index 1 and any other
        // name ends in a refusal.
        int currency = -1;
        for (int c = 0; c < CurrencyCount; ++c)
            if (name == CurrencyNames[c]) currency = c;
        const std::optional<double> amount = FiniteNumber(value);
        if (currency < 0 || !amount) return false;
        // Filled as the loop goes, so a later refusal can leave some amounts set; ParseLine then
        // drops the whole record.
        out[size_t(currency)] = *amount;
    }
    return true;
}

// Leaves the output untouched unless the member is there and is a string. An empty string passes,
// so a caller that needs text must test for it.
bool ReadString(const Json& object, const char* key, std::string& out) {
    const auto found = object.find(key);
    if (found == object.end() || !found->is_string()) return false;
    out = found->get<std::string>();
    return true;
}

std::optional<HistoryItem> ReadItem(const Json& value) {
    if (!value.is_object()) return std::nullopt;
    HistoryItem item;
    if (!ReadString(value, "id", item.id) || !ReadString(value, "name", item.name)) return std::nullopt;
    const auto rarity = value.find("rarity");
    if (rarity == value.end() || !rarity->is_number_integer()) return std::nullopt;
    // Checked in the wide type before narrowing: 4294967296 would become 0 as an int and pass for
    // Common. A rarity written as 3.0 is already refused above as not an integer.
    const auto rarityValue = rarity->get<long long>();
    if (rarityValue < 0 || rarityValue > 7) return std::nullopt;
    item.rarity = int(rarityValue);
    const auto price = value.find("price");
    const std::optional<double> priceValue = price == value.end() ? std::nullopt : FiniteNumber(*price);
    if (!priceValue) return std::nullopt;
    item.price = *priceValue;
    const auto stattrack = value.find("stattrack");
    if (stattrack != value.end()) {
        if (!stattrack->is_boolean()) return std::nullopt;
        item.stattrack = stattrack->get<bool>();
    }
    return item;
}

}  // namespace

std::string FormatLine(const HistoryRecord& record) {
    Json items = Json::array();
    for (const HistoryItem& item : record.items) {
        Json entry{{"id", item.id}, {"name", item.name}, {"rarity", item.rarity}, {"price", item.price}};
        if (item.stattrack) entry["stattrack"] = true;
        items.push_back(std::move(entry));
    }
    Json line{{"time", record.time},       {"kind", record.kind},        {"source", record.source},
              {"items", std::move(items)}, {"won", Amounts(record.won)}, {"spent", Amounts(record.spent)}};
    if (!record.odds.empty()) line["odds"] = record.odds;
    // Names come from the catalogue and saved data: invalid UTF-8 is replaced, never thrown on.
    return line.dump(-1, ' ', false, Json::error_handler_t::replace);
}

std::optional<HistoryRecord> ParseLine(std::string_view line) {
    if (line.size() > MaxLineBytes || TooDeep(line)) return std::nullopt;
    // The last argument turns exceptions off: malformed text comes back as a discarded value,
    // tested next.
    const Json value = Json::parse(line.begin(), line.end(), nullptr, false);
    if (value.is_discarded() || !value.is_object()) return std::nullopt;
    HistoryRecord record;
    // Time and source may be empty, but an empty kind refuses the line.
    if (!ReadString(value, "time", record.time) || !ReadString(value, "kind", record.kind) ||
        !ReadString(value, "source", record.source) || record.kind.empty())
        return std::nullopt;
    const auto items = value.find("items");
    if (items == value.end() || !items->is_array()) return std::nullopt;
    // One bad item refuses the record, so a loaded record never lacks some of its items.
    for (const Json& entry : *items) {
        std::optional<HistoryItem> item = ReadItem(entry);
        if (!item) return std::nullopt;
        record.items.push_back(std::move(*item));
    }
    if (!ReadAmounts(value, "won", record.won) || !ReadAmounts(value, "spent", record.spent)) return std::nullopt;
    const auto odds = value.find("odds");
    if (odds != value.end()) {
        // A shorter list is accepted here, but ComputeStats takes luck only from records with all
        // six chances.
        if (!odds->is_array() || odds->size() > size_t(DropRarityCount)) return std::nullopt;
        for (const Json& chance : *odds) {
            const std::optional<double> percent = FiniteNumber(chance);
            if (!percent || *percent < 0 || *percent > 100) return std::nullopt;
            record.odds.push_back(*percent);
        }
    }
    return record;
}

}  // namespace history
