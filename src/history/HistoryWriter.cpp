#include "history/HistoryWriter.h"

#include <utility>

namespace history {

void HistoryWriter::Append(HistoryRecord record) {
    worker.Post([this, record = std::move(record)] {
        std::string failure;
        const bool written = file.Append(record, &failure);
        std::lock_guard lock(statusMutex);
        ++(written ? status.written : status.failed);
        if (!written && !status.lastFailed) ++status.failureSpells;
        status.lastFailed = !written;
        if (!written) status.failure = failure;
    });
}

void HistoryWriter::AfterWrites(std::function<void()> job) { worker.Post(std::move(job)); }

AppendStatus HistoryWriter::Status() const {
    std::lock_guard lock(statusMutex);
    return status;
}

}  // namespace history
