#pragma once
// The save file on disk: reads it through the save codec and writes it atomically. A file that
// could not be read as it was (unreadable, or repaired on reading) is copied to
// "<file>.unreadable" before the first save replaces it, so no player data is destroyed without a
// copy. Only the newest such file is kept: it is the one closest to the player's last progress.
#include <filesystem>
#include <string>
#include <string_view>
#include <utility>

#include "catalogue/SaveCodec.h"

// Why a save too large to read back is not written, for the player: what to do about it.
std::string TooLargeToSave(const SaveData& data);

class SaveFile {
public:
    static constexpr std::string_view FileName = "saves.quillmont";
    static constexpr std::string_view KeptCopySuffix = ".unreadable";

    explicit SaveFile(std::filesystem::path path) : path(std::move(path)) {}

    const std::filesystem::path& Path() const { return path; }
    std::filesystem::path KeptCopyPath() const;

    // Missing when there is no file; never throws for anything the file holds.
    LoadResult Load();
    // The same reading without logging or remembering anything: for a file that is only examined.
    LoadResult Read() const;
    // False when nothing was written: the write failed, the save has grown past what the reader
    // accepts (SaveLimits::FitsInFile), or the damaged original could not be copied aside, in
    // which case it stays in place untouched.
    bool Save(const SaveData& data);
    // The same with the file's whole text already made (EncodeSaveText, or Base64 of EncodeSaveJson).
    bool SaveText(std::string_view text);
    // Why the last Save() returned false, in a few words; empty after one that succeeded.
    const std::string& LastFailure() const { return lastFailure; }

private:
    bool KeepDamagedOriginal() const;

    std::filesystem::path path;
    bool keepOriginalBeforeSave = false;
    std::string lastFailure;
};
