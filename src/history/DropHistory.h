#pragma once
// The scene's drop history: stamps each record with the UTC time and hands it to the history's
// writer, which appends it to history.jsonl in the data folder off the main thread, and raises
// OnRecorded so an open statistics page can count it. Small repeated
// payouts (clicker taps) are tallied into one record, written before the next other record, before
// a read and at the application pause. The scene turns the game rules' events into records.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "history/HistoryWriter.h"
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
    // Raised on the main thread, at the frame after the writer met it, when an append fails after
    // one that did not (or after none): the player can be told once per spell of failures.
    platform::Event<const AppendStatus&> OnAppendFailed;
    // The first failure of the run, with its reason, for the notice that tells the player the
    // statistics miss events; not raised again in that run.
    platform::Event<const std::string&> OnWriteFailed;
    // The scene's subscriptions to the game events that feed the history, ended with it.
    std::vector<platform::Subscription> feeds;

    void Record(HistoryRecord record);
    // Adds the record's amounts to the pending tally of the same kind and source; a tally of
    // another kind or source is written first.
    void Tally(const HistoryRecord& record);
    // Writes the pending tally, if any.
    void Flush();
    // Every record so far, read once the writer has written them: for tools and tests, since a
    // long history takes long to read.
    HistoryRead Read();
    // How the appends went so far.
    AppendStatus WriteStatus() const;
    // The writer, for work that must follow the lines written so far; none without a data folder.
    HistoryWriter* Writer();

    void OnFrame() override;
    void OnPause(bool paused) override;
    void OnDestroy() override;

private:
    void Write(HistoryRecord record);

    // Shared by a copy of the component: one file has one writer.
    std::shared_ptr<HistoryWriter> writer;
    std::optional<HistoryRecord> tally;
    uint64_t spellsSeen = 0;
    bool toldOfFailure = false;
};

}  // namespace history
