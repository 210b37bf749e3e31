#include "scene/common/GameSettings.h"

#include <nlohmann/json.hpp>

#include "ads/AdNetworkConfig.h"
#include "platform/core/Log.h"
#include "platform/services/Files.h"

namespace scene {
namespace {

void ReadLink(const nlohmann::json& links, const char* key, std::string& out) {
    auto found = links.find(key);
    if (found != links.end() && found->is_string())
        out = found->get<std::string>();
    else
        platform::Log::Warning(std::string("settings.json: no address for the '") + key + "' reward");
}

std::filesystem::path ReadScreenshotFolder(const nlohmann::json& root) {
    const auto found = root.find("screenshotFolder");
    if (found == root.end()) return {};
    const std::filesystem::path folder = found->is_string() ? found->get<std::string>() : "";
    if (folder.is_absolute()) return folder;
    platform::Log::Warning("settings.json: screenshotFolder must be an absolute folder; using the pictures folder");
    return {};
}

}  // namespace

GameSettings ParseGameSettings(const std::string& text) {
    GameSettings settings;
    const nlohmann::json root = nlohmann::json::parse(text, nullptr, false);
    if (!root.is_object()) {
        platform::Log::Error("settings.json is not a JSON object; using defaults");
        return settings;
    }
    settings.ads = AdNetworkConfig::Read(root);
    settings.screenshotFolder = ReadScreenshotFolder(root);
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

GameSettings ReadGameSettings(const std::filesystem::path& contentDir) {
    if (auto text = platform::Files::ReadFile(contentDir / "settings.json")) return ParseGameSettings(*text);
    platform::Log::Warning("content/settings.json is missing; the one-time rewards open nothing");
    return {};
}

}  // namespace scene
