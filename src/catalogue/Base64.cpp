#include "catalogue/Base64.h"

#include <modp_b64.h>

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

}  // namespace

bool Base64Decoder::Feed(std::string_view text) {
    while (!text.empty()) {
        size_t run = 0;
        while (run < text.size() && !IsAsciiSpace(text[run])) ++run;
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
