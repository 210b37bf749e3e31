#include "catalogue/UpperCase.h"

namespace {

// Cyrillic small letters in UTF-8: а..п are D0 B0..BF, р..я D1 80..8F, ё D1 91; their capitals
// А..П D0 90..9F, Р..Я D0 A0..AF, Ё D0 81.
constexpr unsigned char Lead0 = 0xD0, Lead1 = 0xD1;

}  // namespace

std::string UpperCase(std::string text) {
    for (size_t i = 0; i < text.size(); ++i) {
        char& c = text[i];
        if (c >= 'a' && c <= 'z') {
            c = static_cast<char>(c - 'a' + 'A');
            continue;
        }
        if (i + 1 >= text.size()) break;
        const auto lead = static_cast<unsigned char>(c), next = static_cast<unsigned char>(text[i + 1]);
        if (lead == Lead0 && next >= 0xB0 && next <= 0xBF) {
            text[i + 1] = static_cast<char>(next - 0x20);
        } else if (lead == Lead1 && next >= 0x80 && next <= 0x8F) {
            c = static_cast<char>(Lead0);
            text[i + 1] = static_cast<char>(next + 0x20);
        } else if (lead == Lead1 && next == 0x91) {
            c = static_cast<char>(Lead0);
            text[i + 1] = static_cast<char>(0x81);
        } else {
            continue;
        }
        ++i;
    }
    return text;
}
