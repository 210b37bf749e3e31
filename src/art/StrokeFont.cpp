#include "art/StrokeFont.h"

#include <array>
#include <cctype>

namespace art {

namespace {

// Strokes as digit pairs (x 0..4, y 0..6), points separated by blanks, strokes by '|'.
constexpr std::array<std::string_view, 26> letters{"06 20 46|14 34",
                                                   "06 00 30 41 42 33 03|33 44 45 36 06",
                                                   "41 30 10 01 05 16 36 45",
                                                   "00 06 26 44 42 20 00",
                                                   "40 00 06 46|03 33",
                                                   "40 00 06|03 33",
                                                   "41 30 10 01 05 16 36 45 43 23",
                                                   "00 06|40 46|03 43",
                                                   "10 30|20 26|16 36",
                                                   "30 35 26 16 05",
                                                   "00 06|40 03|22 46",
                                                   "00 06 46",
                                                   "06 00 23 40 46",
                                                   "06 00 46 40",
                                                   "10 30 41 45 36 16 05 01 10",
                                                   "06 00 30 41 42 33 03",
                                                   "10 30 41 45 36 16 05 01 10|24 46",
                                                   "06 00 30 41 42 33 03|23 46",
                                                   "41 30 10 01 02 13 33 44 45 36 16 05",
                                                   "00 40|20 26",
                                                   "00 05 16 36 45 40",
                                                   "00 26 40",
                                                   "00 16 23 36 40",
                                                   "00 46|40 06",
                                                   "00 23 40|23 26",
                                                   "00 40 06 46"};
constexpr std::array<std::string_view, 10> digits{
    "10 30 41 45 36 16 05 01 10|05 41",       "11 20 26|16 36", "01 10 30 41 42 06 46",
    "01 10 30 41 42 33 23|33 44 45 36 16 05", "36 30 03 43",    "40 00 03 33 44 45 36 16 05",
    "41 30 10 01 05 16 36 45 44 33 03",       "00 40 16",       "13 02 01 10 30 41 42 33 13 04 05 16 36 45 44 33",
    "05 16 36 45 41 30 10 01 02 13 43"};

// The cast matters because the character tests are undefined for negative values other than EOF,
// which a plain char may hold. An empty result draws nothing but still advances the pen.
std::string_view Glyph(char c) {
    const unsigned char u = static_cast<unsigned char>(c);
    if (std::isalpha(u)) return letters[std::toupper(u) - 'A'];
    if (std::isdigit(u)) return digits[c - '0'];
    if (c == '-') return "03 43";
    if (c == '.') return "25 26";
    return {};
}

constexpr float advance = 5.5f;  // grid units from one glyph to the next

}  // namespace

std::vector<Polygon> TextOutline(std::string_view text, float x, float y, float height, float weight) {
    const float unit = height / 6;
    std::vector<Polygon> out;
    float pen = x;
    for (char c : text) {
        std::string_view rest = Glyph(c);
        while (!rest.empty()) {
            const size_t bar = rest.find('|');
            const std::string_view strokeText = rest.substr(0, bar);
            // Without a bar, substr above has already taken the whole remainder, so clearing
            // `rest` ends the loop.
            rest = bar == std::string_view::npos ? std::string_view{} : rest.substr(bar + 1);
            std::vector<Point> stroke;
            // Steps of three skip the blank after each pair. At height 36 a unit is 6, so "20"
            // lands 12 right of the pen on the top line, since y grows downwards.
            for (size_t i = 0; i + 1 < strokeText.size(); i += 3)
                stroke.push_back({pen + (strokeText[i] - '0') * unit, y + (strokeText[i + 1] - '0') * unit});
            if (stroke.size() >= 2) out.push_back(ThickLine(stroke, weight));
            // Round caps and joints, which the mitred line alone leaves thin at sharp turns.
            for (Point p : stroke) out.push_back(Disc(p, weight / 2, 12));
        }
        pen += advance * unit;
    }
    return out;
}

float TextWidth(std::string_view text, float height) {
    if (text.empty()) return 0;
    // The gap after the last glyph is left out: five characters span 5 * 5.5 - 1.5 = 26 units.
    // Empty text returns early, as this would give a negative width.
    return (static_cast<float>(text.size()) * advance - (advance - 4)) * height / 6;
}

}  // namespace art
