/*
 * Checks with real SDL_ttf fonts that the library finds a usable font file and hands back one
 * cached font per size and style.
 */
#include "platform/render/FontLibrary.h"

#include <gtest/gtest.h>

#include <SDL_ttf.h>

#include <filesystem>

using namespace platform;

TEST(FontLibraryTest, FindsAFontThatCoversLatinAndCyrillic) {
    FontLibrary fonts;
    EXPECT_TRUE(std::filesystem::is_regular_file(fonts.FontPath())) << fonts.FontPath();
    TTF_Font* font = fonts.Get(32, FontRegular);
    ASSERT_NE(font, nullptr);
    for (char32_t letter : {U'A', U'z', U'Д', U'ж', U'Ё', U'€'})
        EXPECT_TRUE(TTF_GlyphIsProvided32(font, static_cast<Uint32>(letter))) << static_cast<uint32_t>(letter);
}

TEST(FontLibraryTest, KeepsOneFontPerSizeAndStyle) {
    FontLibrary fonts;
    TTF_Font* regular = fonts.Get(24, FontRegular);
    // The same pointer shows the font was reused, not opened again.
    EXPECT_EQ(fonts.Get(24, FontRegular), regular);
    EXPECT_NE(fonts.Get(24, FontBold), regular);
    EXPECT_NE(fonts.Get(25, FontRegular), regular);
    EXPECT_EQ(TTF_GetFontStyle(fonts.Get(24, FontBold | FontItalic)), TTF_STYLE_BOLD | TTF_STYLE_ITALIC);
    // Size 0 has no font, so the answer is null.
    EXPECT_EQ(fonts.Get(0, FontRegular), nullptr);
}
