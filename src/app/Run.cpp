#include <iostream>

#include "app/DesktopRunner.h"
#include "app/HeadlessRunner.h"
#include "app/RunOptions.h"
#include "app/TerminalProgress.h"
#include "art/ArtExport.h"
#include "catalogue/CatalogueLoader.h"
#include "catalogue/ContentValidator.h"

namespace app {

namespace {

int ExportCatalogueArt(const RunOptions& options) {
    const std::filesystem::path contentDir =
        options.contentDir.empty() ? DefaultContentDir() : std::filesystem::path(options.contentDir);
    CatalogueData catalogue;
    std::vector<std::string> errors;
    if (!CatalogueLoader::LoadFile((contentDir / "catalogue.json").string(), catalogue, errors)) {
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

int Run(const RunOptions& options) {
    if (options.checkContent) {
        const std::string contentDir = options.contentDir.empty() ? DefaultContentDir().string() : options.contentDir;
        return RunContentCheck(contentDir, std::cout);
    }
    if (!options.exportArtDir.empty()) return ExportCatalogueArt(options);
    if (options.headless) return RunHeadless(options, std::cout, std::cerr);
    return RunDesktop(options, std::cout, std::cerr);
}

}  // namespace app
