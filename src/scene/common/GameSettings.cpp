#include "scene/common/GameSettings.h"

#include <nlohmann/json.hpp>

#include "platform/core/Log.h"

namespace scene {
namespace {

void ReadLink(const nlohmann::json& links, const char* key, std::string& out) {
    auto found = links.find(key);
    if (found != links.end() && found->is_string())
        out = found->get<std::string>();
    else
        platform::Log::Warning(std::string("settings.json: no address for the '") + key + "' reward");
}

}  // namespace

GameSettings ParseGameSettings(const std::string& text) {
    GameSettings settings;
    const nlohmann::json root = nlohmann::json::parse(text, nullptr, false);
    if (!root.is_object()) {
        platform::Log::Error("settings.json is not a JSON object; using defaults");
        return settings;
    }
    const auto promo = root.find("promoListAddress");
    if (promo != root.end() && promo->is_string()) settings.promoListAddress = promo->get<std::string>();
    const auto rewards = root.find("oneTimeRewards");
    if (rewards == root.end() || !rewards->is_object()) {
        platform::Log::Warning("settings.json has no oneTimeRewards");
        return settings;
    }
    ReadLink(*rewards, "vk", settings.rewardLinks.vk);
    ReadLink(*rewards, "tg", settings.rewardLinks.tg);
    ReadLink(*rewards, "pm", settings.rewardLinks.pm);
    return settings;
}

}  // namespace scene
