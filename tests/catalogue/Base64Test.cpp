#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "catalogue/Base64.h"

namespace {

// Decodes `text` handed over in pieces of `pieceLength` characters.
std::optional<std::string> DecodeInPieces(std::string_view text, size_t pieceLength) {
    // The capacity comes from the text length alone and can exceed the result because of padding
    // and blanks, so the string is cut to the real size at the end.
    std::string out(Base64Decoder::DecodedCapacity(text.size()), '\0');
    Base64Decoder decoder(out.data(), out.size());
    // The result of Feed can be ignored here because a failure is remembered and Finish reports
    // it.
    for (size_t at = 0; at < text.size(); at += pieceLength) decoder.Feed(text.substr(at, pieceLength));
    if (!decoder.Finish()) return std::nullopt;
    out.resize(decoder.Size());
    return out;
}

TEST(Base64Test, EncodesTheStandardTestVectors) {
    const std::pair<std::string, std::string> vectors[] = {
        {"", ""},
        {"f", "Zg=="},
        {"fo", "Zm8="},
        {"foo", "Zm9v"},
        {"foob", "Zm9vYg=="},
        {"fooba", "Zm9vYmE="},
        {"foobar", "Zm9vYmFy"},
        {"\xFB\xFF", "+/8="},
    };
    for (const auto& [bytes, text] : vectors) {
        EXPECT_EQ(EncodeBase64(bytes), text);
        EXPECT_EQ(DecodeInPieces(text, 4), bytes) << text;
    }
}

TEST(Base64Test, DecodesTheSameWhateverThePieces) {
    std::string bytes;
    for (int i = 0; i < 1000; ++i) bytes += char(i * 7 + i / 13);
    const std::string text = EncodeBase64(bytes);
    // 1000 bytes become 1336 characters. Lengths such as 1, 3 and 5 split the groups of four, 1001
    // leaves a shorter second piece, and 5000 passes everything at once.
    for (size_t pieceLength : {1, 2, 3, 5, 7, 64, 1001, 5000}) {
        EXPECT_EQ(DecodeInPieces(text, pieceLength), bytes) << "pieces of " << pieceLength;
    }
}

TEST(Base64Test, PiecesOfWholeGroupsEncodeLikeTheWhole) {
    std::string bytes;
    for (int i = 0; i < 1000; ++i) bytes += char(i * 31 + 5);
    std::string pieces;
    // 33 bytes are eleven whole groups of three, so no padding appears in the middle. Only the
    // last piece, 10 bytes, is padded.
    for (size_t at = 0; at < bytes.size(); at += 33) AppendBase64(pieces, std::string_view(bytes).substr(at, 33));
    EXPECT_EQ(pieces, EncodeBase64(bytes));
}

TEST(Base64Test, RejectsWhatIsNotPaddedBase64) {
    const std::string bad[] = {
        "Zg",        // padding left off
        "Zg=",       // incomplete group
        "Zm9vY",     // stops inside a group
        "Zg==Zg==",  // data after the padding
        "Zm9v\x85",  // a space outside ASCII
        "Zm9v-_8=",  // the URL alphabet
        "=Zm9",      // padding first
        "Zm9v====",
    };
    for (const std::string& text : bad) {
        for (size_t pieceLength : {1, 4, 64}) {
            EXPECT_EQ(DecodeInPieces(text, pieceLength), std::nullopt) << text << " in pieces of " << pieceLength;
        }
    }
}

TEST(Base64Test, SkipsAsciiWhiteSpaceAnywhere) {
    const std::string spaced[] = {
        "Zm9vYmFy\n",       // the final newline an editor adds
        "Zm9vYmFy\r\n",     // the same on Windows
        "\n Zm9vYmFy",      // leading blanks
        "Zm9v\nYmFy",       // a wrapped line
        "Zm 9vY\tmF\vy\f",  // between the characters of one group
        "Zm9vYg==\n\n",     // after the padding
        "Zm9vYg\n==",       // inside the padding
    };
    const std::string expected[] = {"foobar", "foobar", "foobar", "foobar", "foobar", "foob", "foob"};
    for (size_t i = 0; i < std::size(spaced); ++i) {
        for (size_t pieceLength : {1, 3, 4, 64}) {
            EXPECT_EQ(DecodeInPieces(spaced[i], pieceLength), expected[i]) << i << " in pieces of " << pieceLength;
        }
    }
    EXPECT_EQ(DecodeInPieces("Zm9vYg==\nZg==", 64), std::nullopt) << "data after the padding, past a line break";
    EXPECT_EQ(EncodeBase64(std::string(300, 'x')).find_first_of(" \r\n"), std::string::npos) << "written unbroken";
}

TEST(Base64Test, StopsBeforeWritingPastTheBuffer) {
    std::string out(4, '\0');
    Base64Decoder decoder(out.data(), out.size());
    // Twelve characters hold nine bytes, and the second group of three would already pass the four
    // available.
    EXPECT_FALSE(decoder.Feed("Zm9vYmFyZm9v"));
    // Three bytes would fit into an empty buffer of this size, but once a piece has failed the
    // decoder refuses the following ones too.
    EXPECT_FALSE(decoder.Feed("Zm9v"));
    EXPECT_FALSE(decoder.Finish());
}

}  // namespace
