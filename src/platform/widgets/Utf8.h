#pragma once
// UTF-8 text handling for typed input: decoding one code point at a time (invalid bytes are
// skipped, never passed on), counting and cutting by characters, deleting the last character.
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

class Utf8 {
public:
    // The code point starting at `position`, advancing past it. An invalid or truncated sequence
    // yields nullopt and advances by one byte; at the end it yields nullopt without advancing.
    static std::optional<char32_t> Next(std::string_view text, size_t& position);
    static void Append(std::string& text, char32_t codePoint);
    // Characters in `text`, counting each invalid byte as one.
    static size_t Length(std::string_view text);
    // The longest prefix of at most `characters` whole characters.
    static std::string_view Prefix(std::string_view text, size_t characters);
    // Removes the last character (all bytes of its sequence); nothing when empty.
    static void PopBack(std::string& text);
    // The same text with every invalid byte dropped.
    static std::string Valid(std::string_view text);
};

}  // namespace platform
