/*
 * Checks the key every frame and, when it goes down, makes the folder, builds a dated file name
 * and hands the path to the screen capture service. A folder or capture failure is logged as a
 * warning; both of these, and services that are not installed, give an empty path. MakeScrenshot
 * does not depend on the key and can be called directly.
 */
#include "ui/ScreenshotHelper.h"

#include <cstdio>
#include <system_error>

#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/services/Services.h"
#include "platform/widgets/PointerInput.h"

namespace {

// Pads to two digits so that names sort in time order: 7 becomes 07.
std::string TwoDigits(int value) {
    char text[8];
    std::snprintf(text, sizeof text, "%02d", value);
    return text;
}

}  // namespace

void ScreenshotHelper::OnFrame() {
    const auto* input = GetScene() ? GetScene()->GetSystem<platform::PointerInput>() : nullptr;
    // A T typed into a text field is text, not the key.
    if (input && input->KeyDown("T") && !input->FocusedField()) MakeScrenshot();
}

std::string ScreenshotHelper::FileName(const platform::Clock& clock) {
    // Date and time are read separately, as two readings of the clock.
    const platform::CivilTime date = clock.LocalNow();
    const platform::CivilTime time = clock.LocalNow();
    return "screenshot_" + std::to_string(date.year) + TwoDigits(date.month) + TwoDigits(date.day) + "_" +
           TwoDigits(time.hour) + TwoDigits(time.minute) + TwoDigits(time.second) + ".png";
}

std::filesystem::path ScreenshotHelper::MakeScrenshot() {
    if (!platform::Services::IsInstalled()) return {};
    platform::Services& services = platform::Services::Current();
    std::error_code error;
    // A folder that already exists is not an error, and this overload reports failure through
    // error.
    std::filesystem::create_directories(pathtofolder, error);
    if (error) {
        platform::Log::Warning("Screenshot not taken: cannot make the folder " + pathtofolder.string() + ": " +
                               error.message());
        return {};
    }
    const std::filesystem::path file = pathtofolder / FileName(services.clock);
    // The capture answers with an error text, and an empty one means success.
    if (std::string failed = services.screenCapture.Capture(file); !failed.empty()) {
        platform::Log::Warning("Screenshot not taken: " + failed);
        return {};
    }
    platform::Log::Info("Screenshot written to " + file.string());
    platform::Log::Info("Done");
    return file;
}
