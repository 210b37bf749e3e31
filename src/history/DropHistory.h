#pragma once
// The scene's drop history: stamps each record with the UTC time and appends it to history.jsonl in
// the data folder, and raises OnRecorded so an open statistics page can refresh. The game rules
// never call it; the scene turns their events into records.
#include <optional>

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

    void Record(HistoryRecord record);
    HistoryRead Read() const;

private:
    HistoryFile* File();

    std::optional<HistoryFile> file;
};

}  // namespace history
