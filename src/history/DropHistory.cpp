/*
 * Every record leaves through Write, which stamps it, appends it and then raises OnRecorded.
 * Record and Read flush the pending tally first, so the file keeps the order of events.
 */
#include "history/DropHistory.h"

#include "platform/services/Files.h"
#include "platform/services/Services.h"

namespace history {

HistoryFile* DropHistory::File() {
    // Opened on first use, and tried again on later calls while files is still unset.
    if (!file && files) file.emplace(files->DataPath(HistoryFile::FileName));
    return file ? &*file : nullptr;
}

void DropHistory::Write(HistoryRecord record) {
    record.time = platform::Clock::FormatIsoUtc(platform::Services::Current().clock.UtcNow());
    // Listeners hear of the record even when there is no file to append to.
    if (HistoryFile* target = File()) target->Append(record);
    OnRecorded.Raise(record);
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
    // Emptied before Write, so a listener that calls Read or Record finds nothing pending and
    // cannot write the tally twice.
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
