#include "catalogue/SaveWriter.h"

#include <utility>

#include "catalogue/Base64.h"

LoadResult SaveWriter::Load() {
    worker.WaitIdle();
    return file.Load();
}

void SaveWriter::Write(std::string json) {
    worker.Post([this, json = std::move(json)] {
        const bool written = file.SaveText(EncodeBase64(json));
        std::lock_guard lock(outcomeMutex);
        ++outcome.finished;
        if (written) {
            outcome.failure.clear();
            return;
        }
        ++outcome.failed;
        outcome.failure = file.LastFailure().empty() ? "the save file could not be written" : file.LastFailure();
    });
}

SaveOutcome SaveWriter::Outcome() const {
    std::lock_guard lock(outcomeMutex);
    return outcome;
}
