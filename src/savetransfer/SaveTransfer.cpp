#include "savetransfer/SaveTransfer.h"

#include <algorithm>
#include <cstdio>
#include <system_error>
#include <utility>

#include "catalogue/SaveCodec.h"
#include "catalogue/SaveFile.h"
#include "catalogue/SaveLimits.h"
#include "platform/core/Log.h"
#include "platform/services/Files.h"
#include "savetransfer/ImportCheck.h"
#include "savetransfer/TransferPath.h"

namespace fs = std::filesystem;

namespace {

// The picker lists this many; older exports are still there for a typed path.
constexpr size_t MostListedExports = 200;

// The first problem stands for the whole list; the general text covers a reader that listed none.
std::string FirstProblem(const LoadResult& result) {
    return result.problems.empty() ? std::string("it could not be read") : result.problems.front();
}

}  // namespace

std::string TransferStamp(const platform::CivilTime& time) {
    // Zero padding gives the fields fixed widths, so stamps sort as text in time order: 9:05:02
    // ends in "090502", not "952".
    char text[32];
    std::snprintf(text, sizeof text, "%04d%02d%02d-%02d%02d%02d", time.year, time.month, time.day, time.hour,
                  time.minute, time.second);
    return text;
}

// The catalogue is kept by reference and must outlive this object.
SaveTransfer::SaveTransfer(fs::path savePath, const CatalogueData& catalogue)
    : savePath(std::move(savePath)), catalogue(catalogue) {}

fs::path SaveTransfer::ExportsFolder() const { return savePath.parent_path() / ExportsFolderName; }

// Two exports within one second get "-2", "-3"... rather than a name the export would refuse.
fs::path SaveTransfer::DefaultExportPath(const platform::CivilTime& now) const {
    const std::string stem = "save-" + TransferStamp(now);
    fs::path path = ExportsFolder() / (stem + ".txt");
    std::error_code error;
    // symlink_status does not follow links, so a dangling link counts as taken, just as it does in
    // CheckExportTarget. With the plain name and "-2" present, the loop stops at "-3"; the bound
    // ends the search at "-999".
    for (int copy = 2; fs::symlink_status(path, error).type() != fs::file_type::not_found && copy < 1000; ++copy)
        path = ExportsFolder() / (stem + "-" + std::to_string(copy) + ".txt");
    return path;
}

std::vector<fs::path> SaveTransfer::ListExports() const {
    struct Listed {
        fs::file_time_type written;
        fs::path path;
    };
    std::vector<Listed> listed;
    std::error_code error;
    for (fs::directory_iterator it(ExportsFolder(), error), end; !error && it != end; it.increment(error)) {
        std::error_code entryError;
        if (!it->is_regular_file(entryError)) continue;
        // An export a kill cut short, or one still being written: not a save the player chose.
        if (platform::Files::IsTemporaryName(it->path().filename().string())) continue;
        listed.push_back({it->last_write_time(entryError), it->path()});
    }
    std::sort(listed.begin(), listed.end(), [](const Listed& a, const Listed& b) {
        return a.written != b.written ? a.written > b.written : a.path.filename() > b.path.filename();
    });
    if (listed.size() > MostListedExports) listed.resize(MostListedExports);
    std::vector<fs::path> files;
    for (Listed& file : listed) files.push_back(std::move(file.path));
    return files;
}

TransferOutcome SaveTransfer::Refuse(TransferOutcome outcome, TransferProblem problem) const {
    outcome.problem = problem;
    platform::Log::Warning("Save transfer with " + outcome.path.string() +
                           " refused: " + std::string(TransferProblemKey(problem)) +
                           (outcome.detail.empty() ? "" : " (" + outcome.detail + ")"));
    return outcome;
}

TransferOutcome SaveTransfer::Export(const SaveData& save, std::string_view typedPath) const {
    TransferOutcome outcome;
    outcome.path = ResolveTypedPath(typedPath, ExportsFolder());
    if (outcome.path.empty()) return Refuse(std::move(outcome), TransferProblem::EmptyPath);
    if (outcome.path.parent_path() == ExportsFolder()) {
        std::error_code error;
        fs::create_directories(ExportsFolder(), error);
    }
    if (const TransferProblem problem = CheckExportTarget(outcome.path); problem != TransferProblem::None)
        return Refuse(std::move(outcome), problem);
    const std::string text = EncodeSaveText(save);
    // The import would refuse it, as the game's own start would.
    if (!SaveLimits::FitsInFile(text.size())) {
        outcome.detail = TooLargeToSave(save);
        return Refuse(std::move(outcome), TransferProblem::TooLarge);
    }
    if (!platform::Files::WriteFileAtomically(outcome.path, text, &outcome.detail))
        return Refuse(std::move(outcome), TransferProblem::CannotWrite);
    platform::Log::Info("Exported the save to " + outcome.path.string());
    return outcome;
}

// The same reader the game starts with; anything it had to repair or leave out is a refusal, since
// an import must bring the save over whole or not at all.
TransferProblem SaveTransfer::ReadChecked(const fs::path& path, TransferOutcome& outcome) const {
    if (const TransferProblem problem = CheckImportSource(path, SaveLimits::MaxFileBytes);
        problem != TransferProblem::None)
        return problem;
    LoadResult read = SaveFile(path).Read();
    switch (read.status) {
        case LoadStatus::Missing: return TransferProblem::NotFound;
        case LoadStatus::Unreadable: outcome.detail = FirstProblem(read); return TransferProblem::Unreadable;
        case LoadStatus::Repaired: outcome.detail = FirstProblem(read); return TransferProblem::DamagedRecords;
        case LoadStatus::Loaded: break;
    }
    if (auto unknown = FindUnknownRecord(read.data, catalogue)) {
        outcome.detail = std::move(*unknown);
        return TransferProblem::UnknownItems;
    }
    outcome.imported = std::move(read.data);
    return TransferProblem::None;
}

// The current save's exact bytes go to a dated name, written whole and synced before anything
// replaces the save. Two imports within one second must not share a name: the second copy would
// replace the first, and the player's own save would be gone. So a taken name gets "-2", "-3"...
bool SaveTransfer::KeepCurrentSave(const platform::CivilTime& now, TransferOutcome& outcome) const {
    std::error_code error;
    if (!fs::exists(savePath, error)) return !error;
    const auto bytes = platform::Files::ReadFile(savePath);
    if (!bytes) {
        outcome.detail = "the current save could not be read";
        return false;
    }
    outcome.keptCopy = platform::Files::WriteNewFileAtomically(
        savePath.string() + std::string(KeptCopyInfix) + TransferStamp(now), *bytes, &outcome.detail);
    return !outcome.keptCopy.empty();
}

TransferOutcome SaveTransfer::Inspect(std::string_view typedPath) const {
    TransferOutcome outcome;
    outcome.path = ResolveTypedPath(typedPath, ExportsFolder());
    if (outcome.path.empty()) return Refuse(std::move(outcome), TransferProblem::EmptyPath);
    if (const TransferProblem problem = ReadChecked(outcome.path, outcome); problem != TransferProblem::None)
        return Refuse(std::move(outcome), problem);
    return outcome;
}

TransferOutcome SaveTransfer::Import(std::string_view typedPath, const platform::CivilTime& now) const {
    TransferOutcome outcome = Inspect(typedPath);
    // Inspect has already logged its refusal, so the outcome is returned as it is; Refuse here
    // would log it twice.
    if (!outcome.Ok()) return outcome;
    // Has to precede the write below, which replaces the old save's bytes.
    if (!KeepCurrentSave(now, outcome)) return Refuse(std::move(outcome), TransferProblem::CannotKeepOldSave);
    // Written from the checked record rather than copied, so a file changed after the check
    // cannot slip in.
    if (!platform::Files::WriteFileAtomically(savePath, EncodeSaveText(outcome.imported), &outcome.detail))
        return Refuse(std::move(outcome), TransferProblem::CannotWrite);
    platform::Log::Info("Imported the save from " + outcome.path.string() + "; the previous one is kept as " +
                        (outcome.keptCopy.empty() ? std::string("(there was none)") : outcome.keptCopy.string()));
    return outcome;
}
