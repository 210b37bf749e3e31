/*
 * Checks how a language code is picked from locale environment variables, using made-up tables
 * instead of the machine's own settings. The detector reads variables through a lookup function
 * handed to its constructor, so one table row stands for a whole environment. A variable that is
 * absent and one set to an empty string look alike to it, since the lookup returns an empty string
 * for both.
 */
#include "platform/services/SystemLanguage.h"

#include <gtest/gtest.h>

#include <map>

namespace {

using platform::SystemLanguage;

TEST(SystemLanguageTest, DetectsTheLanguageFromTheLocaleVariables) {
    struct Case {
        std::map<std::string, std::string> environment;
        std::string expected;
    };
    // The rows fix the precedence: LANGUAGE beats LANG, and LC_ALL beats LC_MESSAGES, which beats
    // LANG. C and POSIX name no language, so the search moves on: LC_ALL=C with LANG=uk_UA gives
    // uk.
    const Case cases[] = {
        {{{"LANG", "ru_RU.UTF-8"}}, "ru"},
        {{{"LANG", "uk_UA.UTF-8"}}, "uk"},
        {{{"LANG", "be_BY@latin"}}, "be"},
        {{{"LANG", "en_US.UTF-8"}}, "en"},
        {{{"LANG", "de_DE"}}, "de"},
        {{{"LANG", "EN_gb"}}, "en"},
        {{{"LANG", "fil_PH.UTF-8"}}, "fil"},
        {{{"LC_ALL", "ru_RU.UTF-8"}, {"LC_MESSAGES", "de_DE"}, {"LANG", "en_US"}}, "ru"},
        {{{"LC_MESSAGES", "uk_UA"}, {"LANG", "en_US"}}, "uk"},
        {{{"LC_ALL", "C"}, {"LANG", "uk_UA"}}, "uk"},
        {{{"LC_ALL", "POSIX"}, {"LC_MESSAGES", "be_BY"}}, "be"},
        {{{"LC_ALL", "C.UTF-8"}, {"LANG", "ru_RU"}}, "ru"},
        {{{"LANGUAGE", "uk:ru:en"}, {"LANG", "en_US.UTF-8"}}, "uk"},
        {{{"LANGUAGE", ""}, {"LANG", "ru_RU"}}, "ru"},
        {{{"LANGUAGE", ":de"}, {"LANG", "ru_RU"}}, "ru"},
        {{{"LC_ALL", ""}, {"LC_MESSAGES", ""}, {"LANG", ""}}, ""},
        {{{"LANG", "C"}}, ""},
        {{{"LANG", "C.UTF-8"}}, ""},
        {{{"LANG", "POSIX"}}, ""},
        {{{"LANG", "english"}}, ""},
        {{{"LANG", "12_34"}}, ""},
        {{}, ""},
    };
    for (const Case& item : cases) {
        const auto environment = item.environment;
        SystemLanguage language([environment](const std::string& name) {
            const auto found = environment.find(name);
            return found == environment.end() ? std::string() : found->second;
        });
        std::string described;
        for (const auto& [name, value] : environment) described += name + "=" + value + " ";
        EXPECT_EQ(language.Detect(), item.expected) << described;
    }
}

TEST(SystemLanguageTest, LanguageCodeOfASingleLocaleName) {
    EXPECT_EQ(SystemLanguage::LanguageCode("ru"), "ru");
    EXPECT_EQ(SystemLanguage::LanguageCode("zh-Hans"), "zh");
    EXPECT_EQ(SystemLanguage::LanguageCode("sr_RS.UTF-8@latin"), "sr");
    // Codes of two and three letters pass, as with ru and fil, but one letter is too short.
    EXPECT_EQ(SystemLanguage::LanguageCode("r"), "");
    EXPECT_EQ(SystemLanguage::LanguageCode("_RU"), "");
    EXPECT_EQ(SystemLanguage::LanguageCode("ру_RU"), "");
}

}  // namespace
