#include <iostream>

#include "app/ContentFolder.h"
#include "app/DesktopRunner.h"
#include "app/HeadlessRunner.h"
#include "app/Identity.h"
#include "app/RunOptions.h"
#include "app/TerminalProgress.h"
#include "art/ArtExport.h"
#include "catalogue/CatalogueLoader.h"
#include "catalogue/ContentValidator.h"
#include "platform/core/Log.h"

namespace app {

namespace {

int ExportCatalogueArt(const RunOptions& options) {
    CatalogueData catalogue;
    std::vector<std::string> errors;
    if (!CatalogueLoader::LoadFile(options.contentDir + "/catalogue.json", catalogue, errors)) {
        for (const std::string& error : errors) std::cerr << "brasklin-sim: " << error << '\n';
        return 1;
    }
    TerminalProgress progress(std::cerr, "art", TerminalProgress::StderrIsTerminal());
    const int code = art::ExportArt(catalogue, options.exportArtDir, std::cout,
                                    [&progress](size_t done, size_t total) { progress.Update(done, total); });
    progress.Finish();
    return code;
}

}  // namespace

int Run(const RunOptions& asked) {
    if (const std::string problem = ConflictingOptions(asked); !problem.empty()) {
        std::cerr << "brasklin-sim: " << problem << '\n';
        return 2;
    }
    platform::Log::SetName(Identity().logName);
    const ContentFolder content = FindContentFolder(asked.contentDir);
    if (content.found.empty()) {
        std::cerr << "brasklin-sim: " << content.Problem() << '\n';
        return 1;
    }
    RunOptions options = asked;
    options.contentDir = content.found.string();
    if (options.checkContent) return RunContentCheck(options.contentDir, std::cout);
    if (!options.exportArtDir.empty()) return ExportCatalogueArt(options);
    if (options.headless) return RunHeadless(options, std::cout, std::cerr);
    return RunDesktop(options, std::cout, std::cerr);
}

}  // namespace app
