#pragma once
// The scene's drop history: stamps each record with the UTC time and appends it to history.jsonl in
// the data folder, and raises OnRecorded so an open statistics page can refresh. Small repeated
// payouts (clicker taps) are tallied into one record, written before the next other record, before
// a read and at the application pause. The scene turns the game rules' events into records.
#include <optional>
#include <string>
#include <vector>

#include "history/HistoryFile.h"
#include "platform/core/Component.h"
#include "platform/core/Event.h"

namespace platform {
class Files;
}

namespace history {

class DropHistory : public platform::ComponentOf<DropHistory> {
public:
    // The data folder's services; nothing is written or read without them.
    const platform::Files* files = nullptr;

    platform::Event<const HistoryRecord&> OnRecorded;
    // Raised at the first append of the run that fails, with the reason, so the player learns that
    // the statistics miss events; not again in that run.
    platform::Event<const std::string&> OnWriteFailed;
    // The scene's subscriptions to the game events that feed the history, ended with it.
    std::vector<platform::Subscription> feeds;

    void Record(HistoryRecord record);
    // Adds the record's amounts to the pending tally of the same kind and source; a tally of
    // another kind or source is written first.
    void Tally(const HistoryRecord& record);
    // Writes the pending tally, if any.
    void Flush();
    HistoryRead Read();

    // Where each append's outcome arrives: today straight after the append, on the main thread;
    // a writer thread that appends later hands its outcomes back here.
    void AppendDone(bool written, const std::string& failure);

    void OnPause(bool paused) override;
    void OnDestroy() override;

private:
    HistoryFile* File();
    void Write(HistoryRecord record);

    std::optional<HistoryFile> file;
    std::optional<HistoryRecord> tally;
    bool toldOfFailure = false;
};

}  // namespace history
