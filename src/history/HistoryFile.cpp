#include "history/HistoryFile.h"

#include <string>

#include "history/HistoryLine.h"
#include "platform/core/Log.h"
#include "platform/services/AppendFile.h"

namespace history {

bool HistoryFile::Append(const HistoryRecord& record, std::string* failure) {
    std::string why;
    if (platform::AppendLine(path, FormatLine(record), &why)) {
        failureLogged = false;
        return true;
    }
    if (why.empty()) why = "it could not be written";
    if (failure) *failure = why;
    if (!failureLogged) platform::Log::Warning("The drop history could not be written (" + why + ")");
    failureLogged = true;
    return false;
}

}  // namespace history
