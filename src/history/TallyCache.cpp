#include "history/TallyCache.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <nlohmann/json.hpp>

#include "history/HistoryReader.h"
#include "platform/services/Files.h"

namespace history {
namespace {

using Json = nlohmann::json;

constexpr int FormatVersion = 1;
// How many bytes at each end of the covered stretch are fingerprinted.
constexpr uint64_t PrintBytes = 4096;

uint64_t Fnv1a(std::string_view bytes) {
    uint64_t hash = 0xcbf29ce484222325;
    for (const char c : bytes) {
        hash ^= uint8_t(c);
        hash *= 0x100000001b3;
    }
    return hash;
}

std::string Hex(uint64_t value) {
    char text[17];
    std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(value));
    return text;
}

std::optional<uint64_t> ParseHex(const Json& value) {
    if (!value.is_string()) return std::nullopt;
    const std::string& text = value.get_ref<const std::string&>();
    if (text.size() != 16 || text.find_first_not_of("0123456789abcdef") != std::string::npos) return std::nullopt;
    return std::stoull(text, nullptr, 16);
}

// Fingerprint of `length` bytes of the file from `offset`; none when they cannot all be read.
std::optional<uint64_t> PrintOf(int descriptor, uint64_t offset, uint64_t length) {
    std::string bytes(length, '\0');
    size_t done = 0;
    while (done < length) {
        const ssize_t got = ::pread(descriptor, bytes.data() + done, length - done, off_t(offset + done));
        if (got < 0 && errno == EINTR) continue;
        if (got <= 0) return std::nullopt;
        done += size_t(got);
    }
    return Fnv1a(bytes);
}

struct Prints {
    uint64_t head = 0, edge = 0;
};

std::optional<Prints> PrintsOf(int descriptor, uint64_t covered) {
    const uint64_t length = std::min(covered, PrintBytes);
    const std::optional<uint64_t> head = PrintOf(descriptor, 0, length);
    const std::optional<uint64_t> edge = PrintOf(descriptor, covered - length, length);
    if (!head || !edge) return std::nullopt;
    return Prints{*head, *edge};
}

Json Amounts(const std::array<double, CurrencyCount>& amounts) { return Json(amounts); }

Json ItemJson(const HistoryItem& item) {
    return Json{{"id", item.id},
                {"name", item.name},
                {"rarity", item.rarity},
                {"price", item.price},
                {"stattrack", item.stattrack}};
}

Json TallyJson(const HistoryTally& tally) {
    Json cases = Json::array();
    for (const CaseTally& own : tally.cases)
        cases.push_back(Json{
            {"name", own.name}, {"openings", own.openings}, {"won", Amounts(own.won)}, {"spent", Amounts(own.spent)}});
    return Json{{"records", tally.records},
                {"openings", tally.openings},
                {"cases", std::move(cases)},
                {"best", tally.bestDrop ? ItemJson(*tally.bestDrop) : Json()},
                {"bestCase", tally.bestDropCase},
                {"arcaneSeen", tally.arcaneSeen},
                {"sinceLastArcane", tally.sinceLastArcane},
                {"won", Amounts(tally.won)},
                {"spent", Amounts(tally.spent)},
                {"withOdds", tally.openingsWithOdds},
                {"drops", tally.dropsWithOdds},
                {"odds", tally.oddsPercentSum}};
}

// The readers below throw on any member missing or of the wrong type; ParseTallyCache turns that
// into "no cache". What a type check cannot see is checked here.
int Count(const Json& value) {
    const int count = value.get<int>();
    if (count < 0) throw std::domain_error("a negative count");
    return count;
}

double Finite(const Json& value) {
    if (!value.is_number()) throw std::domain_error("not a number");
    const double number = value.get<double>();
    if (!std::isfinite(number)) throw std::domain_error("not finite");
    return number;
}

template <size_t N>
std::array<double, N> Sums(const Json& value) {
    if (!value.is_array() || value.size() != N) throw std::domain_error("wrong length");
    std::array<double, N> sums{};
    for (size_t i = 0; i < N; ++i) sums[i] = Finite(value[i]);
    return sums;
}

HistoryItem ItemFrom(const Json& value) {
    HistoryItem item;
    item.id = value.at("id").get<std::string>();
    item.name = value.at("name").get<std::string>();
    item.rarity = value.at("rarity").get<int>();
    if (item.rarity < 0 || item.rarity > 7) throw std::domain_error("rarity out of range");
    item.price = Finite(value.at("price"));
    item.stattrack = value.at("stattrack").get<bool>();
    return item;
}

HistoryTally TallyFrom(const Json& value) {
    HistoryTally tally;
    tally.records = value.at("records").get<uint64_t>();
    tally.openings = Count(value.at("openings"));
    for (const Json& own : value.at("cases")) {
        CaseTally row{own.at("name").get<std::string>(), Count(own.at("openings"))};
        row.won = Sums<CurrencyCount>(own.at("won"));
        row.spent = Sums<CurrencyCount>(own.at("spent"));
        tally.cases.push_back(std::move(row));
    }
    if (const Json& best = value.at("best"); !best.is_null()) tally.bestDrop = ItemFrom(best);
    tally.bestDropCase = value.at("bestCase").get<std::string>();
    tally.arcaneSeen = value.at("arcaneSeen").get<bool>();
    tally.sinceLastArcane = Count(value.at("sinceLastArcane"));
    tally.won = Sums<CurrencyCount>(value.at("won"));
    tally.spent = Sums<CurrencyCount>(value.at("spent"));
    tally.openingsWithOdds = Count(value.at("withOdds"));
    const Json& drops = value.at("drops");
    if (!drops.is_array() || drops.size() != size_t(DropRarityCount)) throw std::domain_error("wrong length");
    for (size_t r = 0; r < tally.dropsWithOdds.size(); ++r) tally.dropsWithOdds[r] = Count(drops[r]);
    tally.oddsPercentSum = Sums<DropRarityCount>(value.at("odds"));
    return tally;
}

}  // namespace

// The figures on one line and their checksum on the next: a cache cut short or changed by a
// single byte fails the checksum before any figure is believed.
std::string FormatTallyCache(const TallyCache& cache) {
    const Json payload{{"version", FormatVersion},     {"covered", cache.covered}, {"head", Hex(cache.headPrint)},
                       {"edge", Hex(cache.edgePrint)}, {"skipped", cache.skipped}, {"tally", TallyJson(cache.tally)}};
    const std::string line = payload.dump(-1, ' ', false, Json::error_handler_t::replace);
    return line + "\n" + Hex(Fnv1a(line)) + "\n";
}

std::optional<TallyCache> ParseTallyCache(std::string_view text) {
    const size_t end = text.find('\n');
    if (end == std::string_view::npos) return std::nullopt;
    const std::string_view line = text.substr(0, end);
    if (text.substr(end + 1) != Hex(Fnv1a(line)) + "\n") return std::nullopt;
    const Json payload = Json::parse(line, nullptr, false);
    if (payload.is_discarded() || !payload.is_object()) return std::nullopt;
    try {
        if (payload.at("version").get<int>() != FormatVersion) return std::nullopt;
        TallyCache cache;
        cache.covered = payload.at("covered").get<uint64_t>();
        const std::optional<uint64_t> head = ParseHex(payload.at("head"));
        const std::optional<uint64_t> edge = ParseHex(payload.at("edge"));
        if (!head || !edge) return std::nullopt;
        cache.headPrint = *head;
        cache.edgePrint = *edge;
        cache.skipped = Count(payload.at("skipped"));
        cache.tally = TallyFrom(payload.at("tally"));
        return cache;
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

TallyRead ReadTally(const std::filesystem::path& historyPath, const std::filesystem::path& cachePath) {
    TallyRead result;
    const int descriptor = platform::Files::OpenRegularFile(historyPath);
    if (descriptor < 0) {
        result.unreadable = errno != ENOENT;
        return result;
    }
    struct stat info {};
    const bool sized = ::fstat(descriptor, &info) == 0;
    const uint64_t size = sized ? uint64_t(info.st_size) : 0;

    // The cache counts only when the history still holds, byte for byte at both ends, what it tallied.
    std::optional<TallyCache> cache;
    if (const std::optional<std::string> text = platform::Files::ReadFile(cachePath)) cache = ParseTallyCache(*text);
    if (cache && cache->covered > 0) {
        const std::optional<Prints> prints =
            cache->covered <= size ? PrintsOf(descriptor, cache->covered) : std::nullopt;
        if (!prints || prints->head != cache->headPrint || prints->edge != cache->edgePrint) cache.reset();
    }
    result.rebuilt = !cache;
    const TallyCache start = cache ? *cache : TallyCache{};

    result.tally = start.tally;
    HistoryLineReader reader([&result](const HistoryRecord& record) { result.tally.Observe(record); });
    bool failed = !sized || ::lseek(descriptor, off_t(start.covered), SEEK_SET) < 0;
    char buffer[64 * 1024];
    while (!failed) {
        const ssize_t got = ::read(descriptor, buffer, sizeof buffer);
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) failed = true;
        if (got <= 0) break;
        result.readBytes += uint64_t(got);
        reader.Feed(std::string_view(buffer, size_t(got)));
    }

    // Only whole lines go into the cache: a last line without its newline is counted for the page
    // (it may be whole) but read again next time.
    TallyCache next;
    next.covered = start.covered + reader.WholeLineBytes();
    next.skipped = start.skipped + reader.Skipped();
    next.tally = result.tally;
    if (!failed && (result.rebuilt || next.covered != start.covered)) {
        if (const std::optional<Prints> prints = PrintsOf(descriptor, next.covered)) {
            next.headPrint = prints->head;
            next.edgePrint = prints->edge;
            // A cache that cannot be written only means a longer read next time.
            platform::Files::WriteFileAtomically(cachePath, FormatTallyCache(next));
        }
    }
    ::close(descriptor);

    const HistoryRead rest = std::move(reader).Finish();
    result.skipped = start.skipped + rest.skipped;
    result.unreadable = failed;
    return result;
}

}  // namespace history
