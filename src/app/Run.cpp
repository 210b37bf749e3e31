#include <iostream>

#include "app/DesktopRunner.h"
#include "app/HeadlessRunner.h"
#include "app/RunOptions.h"
#include "catalogue/ContentValidator.h"

namespace app {

int Run(const RunOptions& options) {
    if (options.checkContent) {
        const std::string contentDir = options.contentDir.empty() ? DefaultContentDir().string() : options.contentDir;
        return RunContentCheck(contentDir, std::cout);
    }
    if (options.headless) return RunHeadless(options, std::cout, std::cerr);
    return RunDesktop(options, std::cout, std::cerr);
}

}  // namespace app
