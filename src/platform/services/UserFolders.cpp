/*
 * Works out the pictures folder from the environment, then from the user-dirs file, then from a
 * default. The file is scanned line by line as plain text, and $HOME at the start of a value is
 * the only thing expanded. Lines that do not fit are skipped.
 */
#include "platform/services/UserFolders.h"

#include <string>

#include "platform/services/Files.h"

namespace platform {

namespace fs = std::filesystem;

fs::path UserDirFromFile(std::string_view text, std::string_view key, const fs::path& home) {
    while (!text.empty()) {
        const size_t newline = text.find('\n');
        std::string_view line = text.substr(0, newline);
        text.remove_prefix(newline == std::string_view::npos ? text.size() : newline + 1);
        while (!line.empty() && (line.front() == ' ' || line.front() == '\t')) line.remove_prefix(1);
        // The key must be followed directly by =", so a longer name that starts with the key does
        // not match, nor does a commented line.
        if (!line.starts_with(key) || line.substr(key.size()).rfind("=\"", 0) != 0) continue;
        line.remove_prefix(key.size() + 2);
        const size_t close = line.find('"');
        if (close == std::string_view::npos) continue;
        std::string_view value = line.substr(0, close);
        if (value == "$HOME") return home;
        // With no home known the search ends empty instead of giving a path relative to the
        // working directory. Otherwise "$HOME/Bilder" with home /home/user gives
        // /home/user/Bilder.
        if (value.starts_with("$HOME/")) return home.empty() ? fs::path() : home / fs::path(value.substr(6));
        const fs::path path(value);
        if (path.is_absolute()) return path;
    }
    return {};
}

fs::path PicturesFolder(const EnvironmentLookup& environment) {
    const fs::path fromVariable = environment("XDG_PICTURES_DIR");
    // An empty path is not absolute, so empty and relative values both fall through to the next
    // source.
    if (fromVariable.is_absolute()) return fromVariable;
    const fs::path home = environment("HOME");
    fs::path config = environment("XDG_CONFIG_HOME");
    // Left empty when no home is known either, which skips reading the file.
    if (!config.is_absolute()) config = home.empty() ? fs::path() : home / ".config";
    if (!config.empty())
        if (auto text = Files::ReadFile(config / "user-dirs.dirs"))
            if (fs::path named = UserDirFromFile(*text, "XDG_PICTURES_DIR", home); !named.empty()) return named;
    return home.empty() ? fs::current_path() / "Pictures" : home / "Pictures";
}

}  // namespace platform
