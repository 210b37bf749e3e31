#pragma once
// Reads the history back: splits bytes into lines, keeps every line that is a whole record and
// counts the rest (a line torn by a crash, garbage, a line too long to be ours). Reading only ever
// looks at the history file; nothing here can touch the save.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "history/HistoryRecord.h"

namespace history {

struct HistoryRead {
    std::vector<HistoryRecord> records;  // in the file's order, oldest first
    int skipped = 0;                     // non-empty lines that were no record
    bool unreadable = false;             // the path exists but is no regular file, or reading failed
};

// Fed the file's bytes in pieces of any size; a line longer than MaxLineBytes is dropped as it
// streams by, so one huge line costs no more memory than a normal one.
class HistoryLineReader {
public:
    HistoryLineReader() = default;
    // Each record goes to `sink` as it is read instead of being kept.
    explicit HistoryLineReader(std::function<void(const HistoryRecord&)> sink) : sink(std::move(sink)) {}

    void Feed(std::string_view bytes);
    // The bytes fed up to and including the last newline: how far whole lines were read.
    uint64_t WholeLineBytes() const { return wholeLineBytes; }
    int Skipped() const { return read.skipped; }
    // The last line may lack its newline: kept if it is whole, counted if it was torn.
    HistoryRead Finish() &&;

private:
    void EndLine();

    std::function<void(const HistoryRecord&)> sink;
    HistoryRead read;
    uint64_t fed = 0;
    uint64_t wholeLineBytes = 0;
    std::string line;
    bool overlong = false;
};

HistoryRead ReadHistoryText(std::string_view text);
// A missing file is an empty history. A FIFO, a device or a folder is not opened for reading (it
// could block), and is reported unreadable.
HistoryRead ReadHistoryFile(const std::filesystem::path& path);

}  // namespace history
