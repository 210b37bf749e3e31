#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "ArtTestSupport.h"
#include "art/ArtExport.h"
#include "support/TempDir.h"

namespace {

namespace fs = std::filesystem;

// A catalogue of one item with every kind of picture the export sorts into sheets.
CatalogueData SmallCatalogue() {
    CatalogueData catalogue;
    // One colour for each rarity, so a lookup by any rarity stays inside the list.
    catalogue.rarityColor.assign(mainDBTypes::RarityCount, platform::Color{0.9f, 0.3f, 0.3f, 1});
    mainDBTypes::ObjectInfo collection;
    collection.collectionName = "Fable";
    mainDBTypes::ObjectInfo::Collection item;
    // The quotes in the display name do no harm to the file names, which come from the sprite
    // names below.
    item.name = "AKR \"Test\"";
    item.rarity = mainDBTypes::RarityGradation::Epic;
    item.icon.name = "item/Fable/AKR/Test/icon";
    item.texture.name = "item/Fable/AKR/Test/skin";
    item.pattern.name = "item/Fable/AKR/Test/pattern";
    collection.collection.push_back(item);
    catalogue.mainDB_.push_back(collection);
    auto icon = arttest::Describe("icon", "AKR");
    // The icon names the skin as its source, as the case further down names the badge, so the
    // export has to resolve one picture through another.
    icon.source = item.texture.name;
    catalogue.art[item.icon.name] = icon;
    catalogue.art[item.texture.name] = arttest::Describe("camo", "AKR", 3, 3, "gloss");
    catalogue.art[item.pattern.name] = arttest::Describe("pattern", "dots");
    catalogue.art["collection/Fable/badge"] = arttest::Describe("badge", "Fable");
    auto box = arttest::Describe("case", "Case");
    box.source = "collection/Fable/badge";
    catalogue.art["case/Fable Case/icon"] = box;
    catalogue.art["title/01"] = arttest::Describe("rank", "1");
    catalogue.art["mask/AKR"] = arttest::Describe("mask", "AKR");
    // The one entry that is not a picture: eight descriptors, seven files.
    catalogue.art["item/Fable/Charm/Bell/mesh"] = arttest::Describe("mesh", "bell");
    return catalogue;
}

// Bytes 1 to 3 of a PNG file spell "PNG". A missing file, or one shorter than eight bytes, leaves
// the stream in a failed state and counts as no PNG.
bool IsPng(const fs::path& path) {
    std::ifstream file(path, std::ios::binary);
    char signature[8] = {};
    file.read(signature, 8);
    return file && std::string(signature + 1, 3) == "PNG";
}

TEST(ArtExportTest, WritesEveryPictureAndTheSheets) {
    testsupport::TempDir dir;
    std::ostringstream log;
    ASSERT_EQ(art::ExportArt(SmallCatalogue(), dir.Path(), log), 0) << log.str();
    for (const char* file :
         {"item/Fable/AKR/Test/icon.png", "item/Fable/AKR/Test/skin.png", "item/Fable/AKR/Test/pattern.png",
          "collection/Fable/badge.png", "case/Fable Case/icon.png", "title/01.png", "mask/AKR.png"})
        EXPECT_TRUE(IsPng(dir / file)) << file;
    EXPECT_FALSE(fs::exists(dir / "item/Fable/Charm/Bell/mesh.png"));
    for (const char* sheet : {"icons Fable.png", "skins.png", "patterns.png", "badges.png", "cases.png", "titles.png",
                              "masks.png", "silhouettes.png"})
        EXPECT_TRUE(IsPng(dir / "sheets" / sheet)) << sheet;
    EXPECT_NE(log.str().find("wrote 7 pictures"), std::string::npos) << log.str();
}

TEST(ArtExportTest, ReportsProgressUpToTheWhole) {
    testsupport::TempDir dir;
    std::ostringstream log;
    std::vector<std::pair<size_t, size_t>> reports;
    const CatalogueData catalogue = SmallCatalogue();
    ASSERT_EQ(art::ExportArt(catalogue, dir.Path(), log,
                             [&reports](size_t done, size_t total) { reports.emplace_back(done, total); }),
              0);
    ASSERT_FALSE(reports.empty());
    EXPECT_EQ(reports.front().first, 0u);
    // Progress counts descriptors and not files written: the mesh is included, so the last report
    // is 8 of 8 although seven pictures were saved.
    EXPECT_EQ(reports.back(), std::make_pair(catalogue.art.size(), catalogue.art.size()));
    // Equal neighbours are allowed; the count just may not go back.
    for (size_t i = 1; i < reports.size(); ++i) EXPECT_GE(reports[i].first, reports[i - 1].first);
}

TEST(ArtExportTest, FailsWhenTheFolderCannotBeMade) {
    testsupport::TempDir dir;
    // A file already has the folder's name, so the folder cannot be created.
    std::ofstream(dir / "taken") << "a file where the folder should go";
    std::ostringstream log;
    EXPECT_EQ(art::ExportArt(SmallCatalogue(), dir / "taken", log), 1);
    EXPECT_NE(log.str().find("cannot create"), std::string::npos);
}

TEST(ArtExportTest, SpriteNamesCannotLeaveTheFolder) {
    struct Case {
        const char* name;
        const char* path;
    };
    // Each part between slashes is cleaned separately. Parts made of dots get an underscore in
    // front, so ".." becomes the ordinary name "_.."; empty parts are dropped, so "a//b" becomes
    // "a/b"; quotes and colons turn into underscores. An empty name still has to give a usable
    // file, "_.png".
    const Case cases[] = {{"item/Fable/AKR/Bramble Lattice/skin", "item/Fable/AKR/Bramble Lattice/skin.png"},
                          {"../../etc/passwd", "_../_../etc/passwd.png"},
                          {"a//b/./c", "a/b/_./c.png"},
                          {"we\"ird:name", "we_ird_name.png"},
                          {"", "_.png"}};
    for (const Case& c : cases) EXPECT_EQ(art::SpriteFilePath(c.name).generic_string(), c.path) << c.name;
}

}  // namespace
