#include "app/RunOptions.h"

namespace app {

std::string ConflictingOptions(const RunOptions& options) {
    if (options.monkeyEvents && !options.headless) return "--monkey needs --headless";
    if (options.headless && !options.screenshotPath.empty())
        return "--screenshot needs a window: it works in the desktop build, without --headless";
    if (options.headless && !options.windowSize.empty())
        return "--window needs a window: it works in the desktop build, without --headless";
    return {};
}

}  // namespace app
