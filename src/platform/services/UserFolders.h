#pragma once
// The user's standard folders as the XDG user-dirs rules give them: an environment variable first,
// then the user-dirs.dirs file that xdg-user-dirs-update writes (read, not run), then the default
// under the home folder.
#include <filesystem>
#include <string_view>

#include "platform/services/Environment.h"

namespace platform {

// $XDG_PICTURES_DIR, else XDG_PICTURES_DIR in $XDG_CONFIG_HOME (or ~/.config)/user-dirs.dirs,
// else ~/Pictures.
std::filesystem::path PicturesFolder(const EnvironmentLookup& environment = SystemEnvironment);

// The value of `key` in the text of a user-dirs.dirs file, "$HOME/" expanded; empty when the file
// does not name it or names a relative path (which the XDG rules ignore).
std::filesystem::path UserDirFromFile(std::string_view text, std::string_view key, const std::filesystem::path& home);

}  // namespace platform
