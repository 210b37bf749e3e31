/*
 * Maps each transfer problem to the key of its text, success included. A new enumerator needs a
 * case here and a text under the same key.
 */
#include "savetransfer/TransferProblem.h"

std::string_view TransferProblemKey(TransferProblem problem) {
    switch (problem) {
        case TransferProblem::None: return "TransferDone";
        case TransferProblem::EmptyPath: return "TransferEmptyPath";
        case TransferProblem::NotFound: return "TransferNotFound";
        case TransferProblem::IsFolder: return "TransferIsFolder";
        case TransferProblem::NotAFile: return "TransferNotAFile";
        case TransferProblem::TooLarge: return "TransferTooLarge";
        case TransferProblem::AlreadyExists: return "TransferAlreadyExists";
        case TransferProblem::NoFolder: return "TransferNoFolder";
        case TransferProblem::Unreadable: return "TransferUnreadable";
        case TransferProblem::DamagedRecords: return "TransferDamagedRecords";
        case TransferProblem::UnknownItems: return "TransferUnknownItems";
        case TransferProblem::CannotKeepOldSave: return "TransferCannotKeepOldSave";
        case TransferProblem::CannotWrite: return "TransferCannotWrite";
    }
    // Reached only by a value outside the enumerators. The switch has no default, so a compiler
    // can warn when a new enumerator is left out.
    return "TransferUnreadable";
}
