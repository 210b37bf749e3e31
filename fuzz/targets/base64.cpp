// Base64 both ways: any bytes encode and decode back, in pieces or whole; any text decodes into at
// most DecodedCapacity bytes or is refused.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "FuzzSupport.h"
#include "catalogue/Base64.h"

namespace {

std::optional<std::string> Decode(std::string_view text, size_t piece) {
    const size_t capacity = Base64Decoder::DecodedCapacity(text.size());
    std::string out(capacity, '\0');
    Base64Decoder decoder(out.data(), capacity);
    for (size_t at = 0; at < text.size(); at += piece)
        if (!decoder.Feed(text.substr(at, piece))) return std::nullopt;
    if (!decoder.Finish()) return std::nullopt;
    fuzzsupport::Require(decoder.Size() <= capacity, "decoding stays within the capacity");
    out.resize(decoder.Size());
    return out;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const std::string encoded = EncodeBase64(bytes);
    fuzzsupport::Require(encoded.size() == (size + 2) / 3 * 4, "encoded length");
    fuzzsupport::Require(Decode(encoded, encoded.size() + 1) == std::string(bytes), "round trip");
    fuzzsupport::Require(Decode(encoded, 5) == std::string(bytes), "round trip in pieces");
    std::string pieces;
    for (size_t at = 0; at < size; at += 6) AppendBase64(pieces, bytes.substr(at, 6));
    fuzzsupport::Require(pieces == encoded, "encoding in pieces of three-byte multiples");
    // The input read as text: whole and in pieces the decoder must agree.
    fuzzsupport::Require(Decode(bytes, size + 1) == Decode(bytes, 3), "decoding in pieces agrees");
    return 0;
}
