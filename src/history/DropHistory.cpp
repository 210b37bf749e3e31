#include "history/DropHistory.h"

#include <utility>

#include "platform/services/Files.h"
#include "platform/services/Services.h"

namespace history {

HistoryWriter* DropHistory::Writer() {
    if (!writer && files) writer = std::make_shared<HistoryWriter>(files->DataPath(HistoryFile::FileName));
    return writer.get();
}

void DropHistory::Write(HistoryRecord record) {
    record.time = platform::Clock::FormatIsoUtc(platform::Services::Current().clock.UtcNow());
    if (HistoryWriter* target = Writer()) target->Append(record);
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
    HistoryWriter* target = Writer();
    if (!target) return {};
    target->WaitIdle();
    return ReadHistoryFile(target->Path());
}

AppendStatus DropHistory::WriteStatus() const { return writer ? writer->Status() : AppendStatus{}; }

void DropHistory::OnFrame() {
    if (!writer) return;
    const AppendStatus status = writer->Status();
    if (status.failureSpells == spellsSeen) return;
    spellsSeen = status.failureSpells;
    OnAppendFailed.Raise(status);
    if (toldOfFailure) return;
    toldOfFailure = true;
    OnWriteFailed.Raise(status.failure);
}

void DropHistory::OnPause(bool paused) {
    if (paused) Flush();
}

// The lines still waiting are written before the writer goes with the last copy of this component.
void DropHistory::OnDestroy() { Flush(); }

}  // namespace history
