#include "localization/LocalizedText.h"

#include <nlohmann/json.hpp>

#include "localization/LocalizationManager.h"
#include "platform/core/CloneMap.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/widgets/Text.h"

LocalizedText::LocalizedText(std::string key, platform::Text* label) : key(std::move(key)), text(label) {}

void LocalizedText::SetKey(std::string value) {
    key = std::move(value);
    UpdateText();
}

void LocalizedText::OnFirstFrame() {
    Label();
    if (!LocalizationManager::instance) {
        platform::Log::Error(Describe() + ": no LocalizationManager to follow");
        return;
    }
    languageSubscription = LocalizationManager::instance->OnLanguageChanged.Subscribe([this] { UpdateText(); });
    UpdateText();
}

// A label on a panel that opens mid-frame would otherwise be drawn empty once before its first frame.
void LocalizedText::OnEnable() {
    if (LocalizationManager::IsReady() && LocalizationManager::instance) UpdateText();
}

void LocalizedText::OnCloned(const platform::CloneMap& map) { text = map.Remap(text.Get()); }

void LocalizedText::DescribeState(nlohmann::ordered_json& out) const { out["key"] = key; }

void LocalizedText::UpdateText() {
    if (!ObjectPtr()) return;
    platform::Text* label = Label();
    if (!label) {
        platform::Log::Warning(Describe() + ": no Text label to fill");
        return;
    }
    if (!LocalizationManager::instance) {
        platform::Log::Error(Describe() + ": no LocalizationManager to ask for \"" + key + "\"");
        return;
    }
    // Without a loaded table every label would fail alike; the manager has already said once which
    // table was refused and why, and the labels stay as they are until one loads.
    if (!LocalizationManager::IsReady()) return;
    label->text = LocalizationManager::instance->GetLocalizedValue(key);
}

platform::Text* LocalizedText::Label() {
    if (!text && ObjectPtr()) text = Object().GetComponent<platform::Text>();
    return text.Get();
}
