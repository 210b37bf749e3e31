/*
 * Checks how a user's folders are found from environment variables and the text of a user-dirs
 * file. The parser is tested on plain strings, and the lookup of the pictures folder runs against
 * a temporary directory with a made-up environment, so the real home folder is not involved.
 */
#include "platform/services/UserFolders.h"

#include <gtest/gtest.h>

#include <fstream>
#include <map>

#include "support/TempDir.h"

namespace {

using platform::UserDirFromFile;

platform::EnvironmentLookup Table(std::map<std::string, std::string> values) {
    // Captures the map by copy, so the lookup stays valid after the parameter is gone.
    return [values](const std::string& name) {
        auto found = values.find(name);
        return found == values.end() ? std::string() : found->second;
    };
}

TEST(UserFoldersTest, ReadsTheNamedFolderFromAUserDirsFile) {
    const std::string text =
        "# written by xdg-user-dirs-update\n"
        "XDG_DESKTOP_DIR=\"$HOME/Desktop\"\n"
        "XDG_PICTURES_DIR=\"$HOME/Bilder\"\n"
        "XDG_MUSIC_DIR=\"/srv/music\"\n";
    EXPECT_EQ(UserDirFromFile(text, "XDG_PICTURES_DIR", "/home/ann"), "/home/ann/Bilder");
    EXPECT_EQ(UserDirFromFile(text, "XDG_MUSIC_DIR", "/home/ann"), "/srv/music");
    EXPECT_EQ(UserDirFromFile(text, "XDG_VIDEOS_DIR", "/home/ann"), "");
    EXPECT_EQ(UserDirFromFile("XDG_PICTURES_DIR=\"relative/pics\"\n", "XDG_PICTURES_DIR", "/home/ann"), "");
    // The key must match in full, so a longer name that starts with it is not taken.
    EXPECT_EQ(UserDirFromFile("XDG_PICTURES_DIRX=\"/x\"\n", "XDG_PICTURES_DIR", "/home/ann"), "");
}

TEST(UserFoldersTest, PicturesComeFromTheVariableThenTheFileThenTheHomeFolder) {
    testsupport::TempDir dir;
    const std::string home = (dir.Path() / "home").string();
    EXPECT_EQ(platform::PicturesFolder(Table({{"XDG_PICTURES_DIR", "/data/shots"}, {"HOME", home}})), "/data/shots");
    EXPECT_EQ(platform::PicturesFolder(Table({{"HOME", home}})), std::filesystem::path(home) / "Pictures");
    std::filesystem::create_directories(dir.Path() / "config");
    // The temporary stream closes at the end of this statement, so the text is written out before
    // the folder is looked up.
    std::ofstream(dir.Path() / "config" / "user-dirs.dirs") << "XDG_PICTURES_DIR=\"$HOME/Fotos\"\n";
    EXPECT_EQ(platform::PicturesFolder(Table({{"HOME", home}, {"XDG_CONFIG_HOME", (dir.Path() / "config").string()}})),
              std::filesystem::path(home) / "Fotos");
}

}  // namespace
