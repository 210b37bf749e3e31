#include "scene/promo/PromoListAddress.h"

#include <cstdio>

namespace scene {
namespace {

std::string PercentEncodedPath(const std::string& path) {
    std::string encoded;
    for (unsigned char c : path) {
        const bool plain = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' ||
                           c == '.' || c == '_' || c == '~' || c == '/';
        if (plain) {
            encoded += static_cast<char>(c);
        } else {
            char escape[4];
            std::snprintf(escape, sizeof escape, "%%%02X", c);
            encoded += escape;
        }
    }
    return encoded;
}

}  // namespace

std::string ResolvePromoListAddress(const std::string& address, const std::filesystem::path& contentDir) {
    const std::string prefix = "file:";
    if (address.rfind(prefix, 0) != 0) return address;
    const std::string rest = address.substr(prefix.size());
    if (rest.empty() || rest.front() == '/') return address;
    const std::filesystem::path file = std::filesystem::absolute(contentDir / rest).lexically_normal();
    return "file://" + PercentEncodedPath(file.string());
}

}  // namespace scene
