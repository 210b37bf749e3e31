#include "catalogue/Base64.h"

#include <modp_b64.h>

#include <cstdint>

#include "catalogue/JsonBytes.h"

std::string EncodeBase64(std::string_view bytes) {
    std::string text;
    AppendBase64(text, bytes);
    return text;
}

void AppendBase64(std::string& out, std::string_view bytes) {
    const size_t start = out.size();
    out.resize(start + modp_b64_encode_len(bytes.size()));  // room for the encoder's final NUL too
    out.resize(start + modp_b64_encode(out.data() + start, bytes.data(), bytes.size()));
}

size_t Base64Decoder::DecodedCapacity(size_t textLength) { return modp_b64_decode_len(textLength); }

namespace {

// An editor or a copy may wrap the text or add a final newline; such blanks carry no data.
bool IsAsciiSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r'; }

// Where the run of text without white space that starts the text ends. A save file is one long
// run: it is passed over eight bytes at a time, stopping only at bytes up to the space character,
// which every ASCII white space is.
size_t RunLength(std::string_view text) {
    constexpr uint64_t ones = 0x0101010101010101;
    constexpr uint64_t highs = 0x8080808080808080;
    size_t at = 0;
    for (;;) {
        for (; at + 8 <= text.size(); at += 8) {
            const uint64_t word = jsonbytes::Load8(text.data() + at);
            if ((word - ones * 0x21) & ~word & highs) break;
        }
        while (at < text.size() && uint8_t(text[at]) > 0x20) ++at;
        if (at == text.size() || IsAsciiSpace(text[at])) return at;
        ++at;  // a control character: not white space, so the run goes on (and the decoder refuses it)
    }
}

}  // namespace

bool Base64Decoder::Feed(std::string_view text) {
    while (!text.empty()) {
        size_t run = RunLength(text);
        if (!FeedRun(text.substr(0, run))) return false;
        while (run < text.size() && IsAsciiSpace(text[run])) ++run;
        text.remove_prefix(run);
    }
    return !failed;
}

bool Base64Decoder::FeedRun(std::string_view text) {
    if (failed) return false;
    while (carryLength > 0 && carryLength < 4 && !text.empty()) {
        carry[carryLength++] = text.front();
        text.remove_prefix(1);
    }
    if (carryLength == 4) {
        carryLength = 0;
        if (!DecodeGroups({carry, 4})) return false;
    }
    const size_t whole = text.size() / 4 * 4;
    if (!DecodeGroups(text.substr(0, whole))) return false;
    for (char c : text.substr(whole)) carry[carryLength++] = c;
    return true;
}

bool Base64Decoder::Finish() {
    if (carryLength != 0) return Fail();
    return !failed;
}

bool Base64Decoder::DecodeGroups(std::string_view groups) {
    if (groups.empty()) return true;
    // The decoder accepts padding at the end of whatever it is given, so padding that ends one
    // piece must also end the text.
    if (padded) return Fail();
    if (DecodedCapacity(groups.size()) > capacity - size) return Fail();
    const size_t written = modp_b64_decode(out + size, groups.data(), groups.size());
    if (written == size_t(-1)) return Fail();
    size += written;
    padded = groups.back() == '=';
    return true;
}

bool Base64Decoder::Fail() {
    failed = true;
    return false;
}
