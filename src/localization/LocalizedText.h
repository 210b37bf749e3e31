#pragma once
// The label-side companion of LocalizationManager: shows the text of its key on a Text label (the one
// on its own object unless given another) from its first frame on, and rewrites it on every
// language change until it is destroyed. Setting the key rewrites the label at once.
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/Ref.h"

namespace platform {
class Text;
}  // namespace platform

class LocalizedText : public platform::ComponentOf<LocalizedText> {
public:
    LocalizedText() = default;
    explicit LocalizedText(std::string key, platform::Text* label = nullptr);

    const std::string& Key() const { return key; }
    // Stores the key and shows its text now, even before the label's first frame or while inactive.
    // An unknown key throws (see LocalizationManager::GetLocalizedValue) and leaves the label as it was.
    void SetKey(std::string value);

    void OnEnable() override;
    void OnFirstFrame() override;
    void OnCloned(const platform::CloneMap& map) override;
    void DescribeState(nlohmann::ordered_json& out) const override;

protected:
    virtual void UpdateText();
    platform::Text* Label();

private:
    std::string key;
    platform::Ref<platform::Text> text;
    platform::Subscription languageSubscription;
};
