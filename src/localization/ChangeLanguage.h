#pragma once
// The handler of the language buttons: each passes its language name, and a name other than the
// current one loads that language's table (which rewrites every label).
#include <string>

#include "platform/core/Component.h"

class ChangeLanguage : public platform::ComponentOf<ChangeLanguage> {
public:
    void Change(const std::string& language);
};
