#pragma once
// The developer's screenshot key: T writes what the screen shows to
// pathtofolder/screenshot_yyyyMMdd_HHmmss.png (local time), creating the folder if it is missing,
// and logs where the file went; not while a text field has the keyboard. Two shots within one
// second share a name; the later one wins.
#include <filesystem>
#include <string>

#include "platform/core/Component.h"

namespace platform {
class Clock;
}

class ScreenshotHelper : public platform::ComponentOf<ScreenshotHelper> {
public:
    // A setting; the scene sets it, by default to the user's pictures folder.
    std::filesystem::path pathtofolder;

    void OnFrame() override;
    // Returns the file written, empty when nothing was.
    std::filesystem::path MakeScrenshot();

    static std::string FileName(const platform::Clock& clock);
};
