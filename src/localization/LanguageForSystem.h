#pragma once
// The language the game starts in on a device it has never run on: Russian for the languages whose
// speakers mostly read it (Russian, Ukrainian, Belarusian), English for everyone else.
#include <string>
#include <string_view>

// `systemLanguageCode` is a lowercase ISO 639 code as SystemLanguage::Detect gives it ("uk", "de", "").
std::string LanguageForSystem(std::string_view systemLanguageCode);
