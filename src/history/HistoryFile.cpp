/*
 * Writes each record as one formatted line at the end of the file; a flag limits a run of failures
 * to one warning, until an append succeeds again.
 */
#include "history/HistoryFile.h"

#include <string>

#include "history/HistoryLine.h"
#include "platform/core/Log.h"
#include "platform/services/AppendFile.h"

namespace history {

bool HistoryFile::Append(const HistoryRecord& record) {
    std::string failure;
    if (platform::AppendLine(path, FormatLine(record), &failure)) {
        failureLogged = false;
        return true;
    }
    if (!failureLogged) platform::Log::Warning("The drop history could not be written (" + failure + ")");
    failureLogged = true;
    return false;
}

}  // namespace history
