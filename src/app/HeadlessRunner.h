#pragma once
// The headless runner: the real scene with no window and a fixed 1/60 s frame step, driven by a
// script of commands. Output of dump, save, prefs and log goes to `out`; a bad script, a missing
// object or a failed command gives one line on `err` naming the script line, and exit code 1.
#include <iosfwd>

#include "app/GameHost.h"
#include "app/ScriptCommand.h"

namespace platform {
class PointerInput;
}

namespace app {

int RunHeadless(const RunOptions& options, std::ostream& out, std::ostream& err);

class HeadlessRunner {
public:
    HeadlessRunner(GameHost& host, std::ostream& out) : host(host), out(out) {}
    virtual ~HeadlessRunner() = default;

    // Runs one command; returns an error text, empty on success.
    std::string Execute(const ScriptCommand& command);
    // The desktop runner overrides the two below: its frames are drawn, and it has a picture to save.
    virtual void RunFrames(int64_t count);

protected:
    virtual std::string Screenshot(const std::string& path);

private:
    platform::PointerInput* Input();
    std::string Tap(const std::string& path);
    std::string Drag(const ScriptCommand& command);
    std::string Type(const ScriptCommand& command);
    std::string Wheel(const ScriptCommand& command);
    std::string Hover(const std::string& path);
    std::string Key(const std::string& name);
    std::string Pad(const ScriptCommand& command);
    // Prints the keyboard focus: the focused control's path and whether its ring shows.
    void PrintFocus();
    std::string Dump(const std::string& path);
    std::string Pause();
    std::string PrintSave();

    GameHost& host;
    std::ostream& out;
};

}  // namespace app
