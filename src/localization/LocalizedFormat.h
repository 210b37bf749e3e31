#pragma once
// A label whose text puts a value into a localized pattern ("{0} Coin" with "280"), rewritten on
// every language change like any LocalizedText. The value is fixed when the label is built.
#include <string>

#include "localization/LocalizedText.h"

class LocalizedFormat : public platform::ComponentOf<LocalizedFormat, LocalizedText> {
public:
    LocalizedFormat() = default;
    LocalizedFormat(std::string key, std::string argument, platform::Text* label = nullptr)
        : ComponentOf(std::move(key), label), argument(std::move(argument)) {}

protected:
    void UpdateText() override;

private:
    std::string argument;
};
