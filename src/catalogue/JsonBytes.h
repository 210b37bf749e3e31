#pragma once
// Word-at-a-time scanning of JSON string content, shared by the save reader and writer: eight bytes
// are tested at once for the few that need attention, so plain text is passed over quickly.
#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>

namespace jsonbytes {

inline uint64_t Load8(const char* bytes) {
    uint64_t word;
    std::memcpy(&word, bytes, 8);
    return word;
}

// Marks (in each byte's top bit) the bytes that are a quote, a backslash or a control character,
// and with `nonAscii` also every byte from 0x80 up. A mark can be false only above a true one, so
// the lowest mark is always exact.
inline uint64_t SpecialBytes(uint64_t word, bool nonAscii) {
    constexpr uint64_t ones = 0x0101010101010101;
    constexpr uint64_t highs = 0x8080808080808080;
    const auto bytesBelow = [](uint64_t v, uint64_t n) { return (v - ones * n) & ~v & highs; };
    const uint64_t marks =
        bytesBelow(word ^ (ones * '"'), 1) | bytesBelow(word ^ (ones * '\\'), 1) | bytesBelow(word, 0x20);
    return nonAscii ? marks | (word & highs) : marks;
}

// How many bytes, in memory order, come before the first marked one.
inline size_t BytesBeforeMark(uint64_t marks) {
    if constexpr (std::endian::native == std::endian::little) return size_t(std::countr_zero(marks)) / 8;
    return size_t(std::countl_zero(marks)) / 8;
}

// The first position from `at` whose byte needs attention, or text.size().
inline size_t FindSpecial(std::string_view text, size_t at, bool nonAscii) {
    for (; at + 8 <= text.size(); at += 8) {
        if (const uint64_t marks = SpecialBytes(Load8(text.data() + at), nonAscii)) return at + BytesBeforeMark(marks);
    }
    // The last few bytes as one more word, padded with plain bytes: one test instead of one a byte.
    if (at < text.size()) {
        char tail[8];
        std::memset(tail, 'a', sizeof tail);
        std::memcpy(tail, text.data() + at, text.size() - at);
        const uint64_t marks = SpecialBytes(Load8(tail), nonAscii);
        return marks ? at + BytesBeforeMark(marks) : text.size();
    }
    return at;
}

}  // namespace jsonbytes
