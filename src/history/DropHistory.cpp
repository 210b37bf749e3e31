#include "history/DropHistory.h"

#include "platform/services/Files.h"
#include "platform/services/Services.h"

namespace history {

HistoryFile* DropHistory::File() {
    if (!file && files) file.emplace(files->DataPath(HistoryFile::FileName));
    return file ? &*file : nullptr;
}

void DropHistory::Record(HistoryRecord record) {
    record.time = platform::Clock::FormatIsoUtc(platform::Services::Current().clock.UtcNow());
    if (HistoryFile* target = File()) target->Append(record);
    OnRecorded.Raise(record);
}

HistoryRead DropHistory::Read() const {
    if (!files) return {};
    return ReadHistoryFile(files->DataPath(HistoryFile::FileName));
}

}  // namespace history
