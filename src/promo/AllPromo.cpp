#include "promo/AllPromo.h"

#include <nlohmann/json.hpp>

#include <cmath>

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

std::optional<AllPromo> ParseAllPromo(const std::string& text, PromoListNotes* notes) {
    PromoListNotes ignored;
    PromoListNotes& noted = notes ? *notes : ignored;
    Json root;
    try {
        root = Json::parse(text);
    } catch (const Json::exception& error) {
        // nlohmann's own words: where the text breaks, or which number does not fit a double.
        noted.problem = std::string("the text is not JSON: ") + error.what();
        return std::nullopt;
    }
    if (!root.is_object()) {
        noted.problem = "the text is not a JSON object";
        return std::nullopt;
    }
    const auto codes = root.find("promocodes");
    if (codes == root.end() || !codes->is_array()) {
        noted.problem = "it has no \"promocodes\" list";
        return std::nullopt;
    }
    AllPromo list;
    for (const Json& entry : *codes) {
        if (!entry.is_object()) {
            noted.problem = "an entry of \"promocodes\" is not an object";
            return std::nullopt;
        }
        AllPromo::Promocode code;
        ReadString(entry, "promo", code.promo);
        ReadString(entry, "start", code.start);
        ReadString(entry, "end", code.end);
        ReadNumber(entry, "gold", code.gold);
        ReadNumber(entry, "coin", code.coin);
        // "Code accepted" must never take currency away; the negated test also refuses a NaN.
        if (!(code.gold >= 0 && code.coin >= 0 && std::isfinite(code.gold) && std::isfinite(code.coin))) {
            noted.leftOut.push_back("the code \"" + code.promo + "\" grants a negative or endless amount");
            continue;
        }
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
