/*
 * Finds one font file, keeps its bytes in memory and opens them once for each size and style
 * requested. Empty fontData is the single sign of failure: whether starting SDL_ttf, reading the
 * file or opening a font went wrong, Get returns nullptr from then on.
 */
#include "platform/render/FontLibrary.h"

#include <SDL_ttf.h>
#include <fontconfig/fontconfig.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "platform/core/Log.h"

namespace platform {

namespace {

constexpr const char* FallbackFontPath = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

std::string MatchWithFontconfig() {
    FcConfig* config = FcInitLoadConfigAndFonts();
    if (!config) return "";
    std::string result;
    FcPattern* pattern = FcNameParse(reinterpret_cast<const FcChar8*>("DejaVu Sans:style=Book:lang=ru"));
    if (pattern) {
        FcConfigSubstitute(config, pattern, FcMatchPattern);
        FcDefaultSubstitute(pattern);
        FcResult outcome = FcResultNoMatch;
        // fontconfig answers with the nearest installed font, which may be another family. The
        // file name belongs to `match`, so it is copied before that pattern is destroyed.
        if (FcPattern* match = FcFontMatch(config, pattern, &outcome)) {
            FcChar8* file = nullptr;
            if (FcPatternGetString(match, FC_FILE, 0, &file) == FcResultMatch && file)
                result = reinterpret_cast<const char*>(file);
            FcPatternDestroy(match);
        }
        FcPatternDestroy(pattern);
    }
    FcConfigDestroy(config);
    return result;
}

}  // namespace

void FontLibrary::FontCloser::operator()(_TTF_Font* font) const { TTF_CloseFont(font); }

std::string FontLibrary::FindFontFile() {
    std::string found = MatchWithFontconfig();
    std::error_code error;
    // The error_code overload reports a file system error without throwing. The fallback path is
    // not checked here; the constructor finds out when it reads it.
    if (!found.empty() && std::filesystem::is_regular_file(found, error)) return found;
    return FallbackFontPath;
}

FontLibrary::FontLibrary() : path(FindFontFile()) {
    if (TTF_Init() != 0) {
        Log::Error(std::string("Text: cannot start SDL_ttf: ") + TTF_GetError());
        return;
    }
    std::ifstream file(path, std::ios::binary);
    fontData.assign(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
    if (fontData.empty()) Log::Error("Text: cannot read the font " + path + "; labels will not draw");
}

FontLibrary::~FontLibrary() {
    // The fonts must close while SDL_ttf still runs; left to the member's own destructor they
    // would close after TTF_Quit.
    fonts.clear();
    TTF_Quit();
}

_TTF_Font* FontLibrary::Get(int pixelSize, int style) {
    if (fontData.empty() || pixelSize <= 0) return nullptr;
    // The style is part of the key because it is set on the font object itself.
    auto& slot = fonts[{pixelSize, style}];
    if (!slot) {
        // The memory stays ours; SDL_ttf frees only the small reader wrapped around it.
        SDL_RWops* reader = SDL_RWFromConstMem(fontData.data(), static_cast<int>(fontData.size()));
        TTF_Font* font = reader ? TTF_OpenFontRW(reader, 1, pixelSize) : nullptr;
        if (!font) {
            Log::Error(std::string("Text: cannot open the font: ") + TTF_GetError());
            // Makes later calls return at the top, so this error is logged once.
            fontData.clear();
            fonts.clear();
            return nullptr;
        }
        TTF_SetFontStyle(font, (style & FontBold ? TTF_STYLE_BOLD : 0) | (style & FontItalic ? TTF_STYLE_ITALIC : 0));
        slot.reset(font);
    }
    return slot.get();
}

}  // namespace platform
