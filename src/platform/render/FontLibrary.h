#pragma once
// The interface font (DejaVu Sans, which covers Latin and Cyrillic), found through fontconfig with
// a fixed Debian path as fallback, read into memory once and opened at each pixel size and style
// asked for. A missing font is logged once; text then simply does not draw.
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

struct _TTF_Font;

namespace platform {

enum FontStyle : int { FontRegular = 0, FontBold = 1, FontItalic = 2 };

class FontLibrary {
public:
    FontLibrary();
    FontLibrary(const FontLibrary&) = delete;
    FontLibrary& operator=(const FontLibrary&) = delete;
    ~FontLibrary();

    // nullptr when no font could be read. `style` combines FontStyle flags.
    _TTF_Font* Get(int pixelSize, int style);
    const std::string& FontPath() const { return path; }

    // What fontconfig offers for "DejaVu Sans" with Russian coverage, else the Debian path.
    static std::string FindFontFile();

private:
    struct FontCloser {
        void operator()(_TTF_Font* font) const;
    };

    std::string path;
    std::vector<unsigned char> fontData;
    std::map<std::pair<int, int>, std::unique_ptr<_TTF_Font, FontCloser>> fonts;
};

}  // namespace platform
