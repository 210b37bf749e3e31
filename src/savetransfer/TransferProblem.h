#pragma once
// Why an export or an import did not happen. Each value has its own text in the language tables,
// so the player learns the reason in their language; the log carries the details.
#include <string_view>

enum class TransferProblem {
    None,
    EmptyPath,
    NotFound,
    IsFolder,
    NotAFile,
    TooLarge,
    AlreadyExists,
    NoFolder,
    Unreadable,
    DamagedRecords,
    UnknownItems,
    CannotKeepOldSave,
    CannotWrite,
};

// The language-table key of the text that explains the problem.
std::string_view TransferProblemKey(TransferProblem problem);
