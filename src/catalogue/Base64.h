#pragma once
// Standard Base64 with "=" padding, the outer layer of the save file: written without line breaks,
// read skipping ASCII white space anywhere. The decoder takes the text in pieces (a file read in
// chunks) and writes into one buffer the caller sized, so a large save is never held twice.
#include <cstddef>
#include <string>
#include <string_view>

std::string EncodeBase64(std::string_view bytes);
// Appends the encoding of `bytes`. Text encoded in pieces equals the whole text's encoding when
// every piece but the last is a multiple of three bytes long.
void AppendBase64(std::string& out, std::string_view bytes);

class Base64Decoder {
public:
    // Upper bound of the decoded size of `textLength` characters.
    static size_t DecodedCapacity(size_t textLength);

    Base64Decoder(char* out, size_t capacity) : out(out), capacity(capacity) {}

    // False as soon as the text seen so far cannot be Base64 (a bad character, data after the
    // padding, or more output than the buffer holds); every later call is false too. ASCII white
    // space is skipped wherever it stands.
    bool Feed(std::string_view text);
    // False when the text stopped inside a group of four characters.
    bool Finish();
    size_t Size() const { return size; }

private:
    // A piece with no white space in it.
    bool FeedRun(std::string_view text);
    bool DecodeGroups(std::string_view groups);
    bool Fail();

    char* out;
    size_t capacity;
    size_t size = 0;
    char carry[4] = {};
    size_t carryLength = 0;
    bool padded = false;
    bool failed = false;
};
