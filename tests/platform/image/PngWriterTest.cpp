/*
 * Writes small images as PNG and reads them back with stb_image to compare every byte, then checks
 * that images or paths that cannot be written are reported.
 */
#include "platform/image/PngWriter.h"

#include <gtest/gtest.h>

#include <stb_image.h>

#include "support/TempDir.h"

using namespace platform;

TEST(PngWriterTest, WritesThePixelsTopRowFirst) {
    testsupport::TempDir folder;
    PixelImage image(3, 2);
    // The 24 bytes run from 0 to 230 without repeating, so swapped rows or channels would show up
    // in the comparison.
    for (size_t i = 0; i < image.rgba.size(); ++i) image.rgba[i] = static_cast<uint8_t>(i * 10);
    const auto path = folder / "shot.png";
    ASSERT_EQ(PngWriter::Write(path, image), "");
    int width = 0, height = 0, channels = 0;
    unsigned char* read = stbi_load(path.c_str(), &width, &height, &channels, 4);
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(width, 3);
    EXPECT_EQ(height, 2);
    EXPECT_TRUE(std::equal(image.rgba.begin(), image.rgba.end(), read));
    stbi_image_free(read);
    // No partial file may be left beside the finished picture.
    EXPECT_FALSE(std::filesystem::exists(folder / "shot.png.part"));
}

TEST(PngWriterTest, ReportsWhatCannotBeWritten) {
    testsupport::TempDir folder;
    EXPECT_NE(PngWriter::Write(folder / "empty.png", PixelImage()), "");
    EXPECT_NE(PngWriter::Write(folder / "no" / "such" / "folder.png", PixelImage(2, 2)), "");
    EXPECT_FALSE(std::filesystem::exists(folder / "empty.png"));
}
