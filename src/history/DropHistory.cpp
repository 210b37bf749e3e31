#include "history/DropHistory.h"

#include <utility>

#include "platform/services/Files.h"
#include "platform/services/Services.h"

namespace history {

HistoryFile* DropHistory::File() {
    if (!file && files) file.emplace(files->DataPath(HistoryFile::FileName));
    return file ? &*file : nullptr;
}

void DropHistory::Write(HistoryRecord record) {
    record.time = platform::Clock::FormatIsoUtc(platform::Services::Current().clock.UtcNow());
    if (HistoryFile* target = File()) AppendDone(target->Append(record), target->LastFailure());
    OnRecorded.Raise(record);
}

void DropHistory::AppendDone(bool written, const std::string& failure) {
    if (written || std::exchange(toldOfFailure, true)) return;
    OnWriteFailed.Raise(failure);
}

void DropHistory::Record(HistoryRecord record) {
    Flush();
    Write(std::move(record));
}

void DropHistory::Tally(const HistoryRecord& record) {
    if (tally && (tally->kind != record.kind || tally->source != record.source)) Flush();
    if (!tally) {
        tally = record;
        return;
    }
    for (size_t c = 0; c < tally->won.size(); ++c) {
        tally->won[c] += record.won[c];
        tally->spent[c] += record.spent[c];
    }
}

void DropHistory::Flush() {
    if (!tally) return;
    HistoryRecord pending = std::move(*tally);
    tally.reset();
    Write(std::move(pending));
}

HistoryRead DropHistory::Read() {
    Flush();
    if (!files) return {};
    return ReadHistoryFile(files->DataPath(HistoryFile::FileName));
}

void DropHistory::OnPause(bool paused) {
    if (paused) Flush();
}

void DropHistory::OnDestroy() { Flush(); }

}  // namespace history
