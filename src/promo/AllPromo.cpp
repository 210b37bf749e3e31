/*
 * Converts the promo list between JSON text and AllPromo. ParseAllPromo is strict about the
 * overall shape but reads members leniently through ReadString and ReadNumber, which leave the
 * default in place when a key is absent or of another type.
 */
#include "promo/AllPromo.h"

#include <nlohmann/json.hpp>

namespace {

using Json = nlohmann::ordered_json;

void ReadString(const Json& entry, const char* key, std::string& out) {
    const auto found = entry.find(key);
    if (found != entry.end() && found->is_string()) out = found->get<std::string>();
}

void ReadNumber(const Json& entry, const char* key, double& out) {
    const auto found = entry.find(key);
    if (found != entry.end() && found->is_number()) out = found->get<double>();
}

}  // namespace

std::optional<AllPromo> ParseAllPromo(const std::string& text) {
    // With exceptions turned off, malformed text gives a discarded value, which is not an object
    // and so fails the next check.
    const Json root = Json::parse(text, nullptr, false);
    if (!root.is_object()) return std::nullopt;
    const auto codes = root.find("promocodes");
    if (codes == root.end() || !codes->is_array()) return std::nullopt;
    AllPromo list;
    for (const Json& entry : *codes) {
        // One entry that is not an object rejects the whole list, including the entries already
        // read.
        if (!entry.is_object()) return std::nullopt;
        AllPromo::Promocode code;
        ReadString(entry, "promo", code.promo);
        ReadString(entry, "start", code.start);
        ReadString(entry, "end", code.end);
        ReadNumber(entry, "gold", code.gold);
        ReadNumber(entry, "coin", code.coin);
        list.promocodes.push_back(std::move(code));
    }
    return list;
}

std::string ToPrettyJson(const AllPromo& list) {
    Json codes = Json::array();
    for (const AllPromo::Promocode& code : list.promocodes)
        codes.push_back({{"promo", code.promo},
                         {"start", code.start},
                         {"end", code.end},
                         {"gold", code.gold},
                         {"coin", code.coin}});
    return Json{{"promocodes", std::move(codes)}}.dump(4);
}
