#include "platform/widgets/Utf8.h"

namespace platform {

namespace {

// Continuation bytes have the form 10xxxxxx, so the top two bits tell them from lead bytes and
// ASCII.
bool IsContinuation(unsigned char byte) { return (byte & 0xC0) == 0x80; }

}  // namespace

std::optional<char32_t> Utf8::Next(std::string_view text, size_t& position) {
    if (position >= text.size()) return std::nullopt;
    const auto lead = static_cast<unsigned char>(text[position]);
    size_t length = 0;
    char32_t codePoint = 0;
    // Smallest code point that needs this many bytes: C0 80 decodes to 0, below 0x80, and is
    // refused as overlong.
    char32_t minimum = 0;
    if (lead < 0x80) {
        ++position;
        return lead;
    } else if ((lead & 0xE0) == 0xC0) {
        length = 2, codePoint = lead & 0x1F, minimum = 0x80;
    } else if ((lead & 0xF0) == 0xE0) {
        length = 3, codePoint = lead & 0x0F, minimum = 0x800;
    } else if ((lead & 0xF8) == 0xF0) {
        length = 4, codePoint = lead & 0x07, minimum = 0x10000;
    } else {
        ++position;
        return std::nullopt;
    }
    if (position + length > text.size()) {
        ++position;
        return std::nullopt;
    }
    for (size_t i = 1; i < length; ++i) {
        const auto byte = static_cast<unsigned char>(text[position + i]);
        if (!IsContinuation(byte)) {
            // Only the lead is skipped, so the byte that broke the sequence is read again as a
            // possible lead.
            ++position;
            return std::nullopt;
        }
        // Each continuation byte adds six bits: E2 82 AC starts as 2, becomes 0x82, then 0x20AC,
        // the euro sign.
        codePoint = (codePoint << 6) | (byte & 0x3F);
    }
    // Overlong forms, UTF-16 surrogates and values past Unicode's range are not characters.
    if (codePoint < minimum || codePoint > 0x10FFFF || (codePoint >= 0xD800 && codePoint <= 0xDFFF)) {
        ++position;
        return std::nullopt;
    }
    position += length;
    return codePoint;
}

void Utf8::Append(std::string& text, char32_t codePoint) {
    if (codePoint < 0x80) {
        text += static_cast<char>(codePoint);
    } else if (codePoint < 0x800) {
        // 0xE9 becomes C3 A9: the bits above the low six go into the lead, the low six into the
        // continuation byte.
        text += static_cast<char>(0xC0 | (codePoint >> 6));
        text += static_cast<char>(0x80 | (codePoint & 0x3F));
    } else if (codePoint < 0x10000) {
        text += static_cast<char>(0xE0 | (codePoint >> 12));
        text += static_cast<char>(0x80 | ((codePoint >> 6) & 0x3F));
        text += static_cast<char>(0x80 | (codePoint & 0x3F));
    } else {
        text += static_cast<char>(0xF0 | (codePoint >> 18));
        text += static_cast<char>(0x80 | ((codePoint >> 12) & 0x3F));
        text += static_cast<char>(0x80 | ((codePoint >> 6) & 0x3F));
        text += static_cast<char>(0x80 | (codePoint & 0x3F));
    }
}

size_t Utf8::Length(std::string_view text) {
    size_t count = 0;
    for (size_t position = 0; position < text.size(); ++count) Next(text, position);
    return count;
}

std::string_view Utf8::Prefix(std::string_view text, size_t characters) {
    size_t position = 0;
    for (size_t count = 0; count < characters && position < text.size(); ++count) Next(text, position);
    // The view points into the caller's text and must not outlive it.
    return text.substr(0, position);
}

void Utf8::PopBack(std::string& text) {
    if (text.empty()) return;
    // Step back over continuation bytes to the lead byte, but only as far as one sequence reaches;
    // if the tail is not one valid character, drop just its last byte.
    size_t start = text.size() - 1;
    while (start > 0 && text.size() - start < 4 && IsContinuation(static_cast<unsigned char>(text[start]))) --start;
    size_t position = start;
    if (Next(text, position) && position == text.size())
        text.resize(start);
    else
        text.pop_back();
}

std::string Utf8::Valid(std::string_view text) {
    std::string result;
    result.reserve(text.size());
    for (size_t position = 0; position < text.size();)
        if (auto codePoint = Next(text, position)) Append(result, *codePoint);
    return result;
}

}  // namespace platform
