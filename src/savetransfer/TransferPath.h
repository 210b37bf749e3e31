#pragma once
// Turns the text the player typed into the file an export writes or an import reads, and examines
// that file before anything opens it. The text is a plain path: nothing in it is expanded ("~",
// "$HOME" and quotes are characters of a name), and a relative path names a file in the exports
// folder, never one beside wherever the game was started from.
#include <filesystem>
#include <string>
#include <string_view>

#include "savetransfer/TransferProblem.h"

// Empty for an empty text.
std::filesystem::path ResolveTypedPath(std::string_view typed, const std::filesystem::path& exportsFolder);

// The text that names `file` in the path field, so that ResolveTypedPath finds it again: its bare
// name when it lies in the exports folder (shorter to read, and right even when the data folder
// was given as a relative path), else its absolute path.
std::string TypedPathFor(const std::filesystem::path& file, const std::filesystem::path& exportsFolder);

// None when the path names a regular file (links followed) of at most maxBytes; a folder, a FIFO,
// a device or a larger file is refused without being opened.
TransferProblem CheckImportSource(const std::filesystem::path& path, size_t maxBytes);

// None when nothing exists at the path yet and its folder does; an export never replaces a file.
TransferProblem CheckExportTarget(const std::filesystem::path& path);
