#include "history/HistoryFile.h"

#include <string>

#include "history/HistoryLine.h"
#include "platform/core/Log.h"
#include "platform/services/AppendFile.h"

namespace history {

bool HistoryFile::Append(const HistoryRecord& record) {
    lastFailure.clear();
    if (platform::AppendLine(path, FormatLine(record), &lastFailure)) {
        failureLogged = false;
        return true;
    }
    if (lastFailure.empty()) lastFailure = "it could not be written";
    if (!failureLogged) platform::Log::Warning("The drop history could not be written (" + lastFailure + ")");
    failureLogged = true;
    return false;
}

}  // namespace history
