#pragma once
// Export and import of the save as a file the player chooses. An export writes the current record
// atomically to a new file; an import reads its file with the game's own save reader, accepts it
// only when every record is valid and known to the catalogue, keeps the current save under a
// dated name beside it (never over an earlier copy), and only then replaces the save file. Any refusal leaves every
// file as it was.
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "catalogue/CatalogueData.h"
#include "catalogue/SaveData.h"
#include "platform/services/Clock.h"
#include "savetransfer/TransferProblem.h"

struct TransferOutcome {
    TransferProblem problem = TransferProblem::None;
    // The file written (export) or read (import).
    std::filesystem::path path;
    // Import: the previous save's copy; empty when there was no save to keep.
    std::filesystem::path keptCopy;
    // Import: the record now in the save file.
    SaveData imported;
    // What went wrong, in a few words for the log.
    std::string detail;

    bool Ok() const { return problem == TransferProblem::None; }
};

class SaveTransfer {
public:
    static constexpr std::string_view ExportsFolderName = "exports";
    static constexpr std::string_view KeptCopyInfix = ".before-import-";

    // savePath: the live save file; exports go to a folder beside it.
    SaveTransfer(std::filesystem::path savePath, const CatalogueData& catalogue);

    std::filesystem::path ExportsFolder() const;
    // "<exports>/save-YYYYMMDD-HHMMSS.txt" for that moment, with "-2"... when that name is taken.
    std::filesystem::path DefaultExportPath(const platform::CivilTime& now) const;
    // The regular files in the exports folder, the latest written first.
    std::vector<std::filesystem::path> ListExports() const;

    // The exports folder is created when the default folder is the target; another folder must exist.
    TransferOutcome Export(const SaveData& save, std::string_view typedPath) const;
    // Everything Import checks, without writing anything: what the player is asked to confirm.
    TransferOutcome Inspect(std::string_view typedPath) const;
    TransferOutcome Import(std::string_view typedPath, const platform::CivilTime& now) const;

private:
    // Logs the refusal with outcome.detail.
    TransferOutcome Refuse(TransferOutcome outcome, TransferProblem problem) const;
    TransferProblem ReadChecked(const std::filesystem::path& path, TransferOutcome& outcome) const;
    bool KeepCurrentSave(const platform::CivilTime& now, TransferOutcome& outcome) const;

    std::filesystem::path savePath;
    const CatalogueData& catalogue;
};

// "YYYYMMDD-HHMMSS".
std::string TransferStamp(const platform::CivilTime& time);
