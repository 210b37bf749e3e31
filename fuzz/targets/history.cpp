// The drop history's reader: any bytes read whole or in pieces give the same records and the same
// count of skipped lines; every record kept is well formed; and a kept record written back as a
// line reads back as itself.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "FuzzSupport.h"
#include "history/HistoryLine.h"
#include "history/HistoryReader.h"

namespace {

const bool quiet = fuzzsupport::QuietLog();

void CheckRecord(const history::HistoryRecord& record) {
    fuzzsupport::Require(!record.kind.empty(), "a kept record has a kind");
    fuzzsupport::Require(record.odds.size() <= size_t(history::DropRarityCount), "at most six odds");
    for (double percent : record.odds) fuzzsupport::Require(percent >= 0 && percent <= 100, "odds are percentages");
    for (const history::HistoryItem& item : record.items) {
        fuzzsupport::Require(item.rarity >= 0 && item.rarity <= 7, "a rarity of the catalogue");
        fuzzsupport::Require(std::isfinite(item.price), "a finite price");
    }
    for (size_t c = 0; c < record.won.size(); ++c)
        fuzzsupport::Require(std::isfinite(record.won[c]) && std::isfinite(record.spent[c]), "finite amounts");
    const auto back = history::ParseLine(history::FormatLine(record));
    fuzzsupport::Require(back.has_value(), "a kept record's own line reads back");
    // Names may hold invalid UTF-8, which the writer replaces; everything else comes back as it was.
    fuzzsupport::Require(back->kind.empty() == record.kind.empty() && back->items.size() == record.items.size() &&
                             back->odds == record.odds && back->won == record.won && back->spent == record.spent,
                         "a kept record round-trips");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    (void)quiet;
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const history::HistoryRead whole = history::ReadHistoryText(bytes);
    const size_t piece = size == 0 ? 1 : 1 + data[0] % 13;
    history::HistoryLineReader reader;
    for (size_t at = 0; at < size; at += piece) reader.Feed(bytes.substr(at, piece));
    const history::HistoryRead pieces = std::move(reader).Finish();
    fuzzsupport::Require(pieces.records == whole.records && pieces.skipped == whole.skipped,
                         "reading in pieces agrees with reading whole");
    for (const history::HistoryRecord& record : whole.records) CheckRecord(record);
    return 0;
}
