#pragma once
// Owns the loaded language table: picks the language on the first start and remembers it under the
// preference key "Language", loads "Languages/<name>" from the resources, answers look-ups by key,
// and raises OnLanguageChanged after every completed load so that labels rewrite themselves.
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/SingleInstance.h"

class LocalizationManager : public platform::ComponentOf<LocalizationManager>,
                            public platform::SingleInstance<LocalizationManager> {
public:
    static constexpr const char* LanguageKey = "Language";

    // The language whose table is loaded, e.g. "en_US".
    std::string currentLanguage;
    platform::Event<> OnLanguageChanged;

    const std::string& CurrentLanguage() const { return currentLanguage; }
    // Records the name in the preference store only: no table is loaded and no event is raised.
    void SetCurrentLanguage(const std::string& value);
    static bool IsReady() { return isReady; }

    // True when the table was read to the end and made current. A missing or unparsable file changes
    // nothing; a file without an item list, with a malformed item or with a repeated key leaves the
    // table as far as it was read and records nothing.
    bool LoadLocalizedText(const std::string& langName);
    // The same for a table's text already read.
    bool UseTableText(const std::string& langName, std::string_view text);
    // Exact, case-sensitive look-up; throws std::out_of_range for a key the table lacks (or before
    // any table was loaded).
    std::string GetLocalizedValue(const std::string& key) const;
    // The text of `key`, or `fallback` when no table is loaded or the key is not in it; never throws.
    std::string LocalizedValueOr(const std::string& key, const std::string& fallback) const;

    void OnCreate() override;

private:
    using Table = std::unordered_map<std::string, std::string>;

    std::string LanguageForThisDevice() const;

    static bool isReady;
    std::optional<Table> localizedText;
};
