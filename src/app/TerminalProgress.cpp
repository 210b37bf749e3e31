#include "app/TerminalProgress.h"

#include <unistd.h>

namespace app {

TerminalProgress::TerminalProgress(std::ostream& stream, std::string name, bool terminal)
    : out(stream), label(std::move(name)), isTerminal(terminal) {}

bool TerminalProgress::StderrIsTerminal() { return isatty(STDERR_FILENO) == 1; }

void TerminalProgress::Update(size_t done, size_t total) {
    if (total == 0) return;
    const int percent = static_cast<int>(done * 100 / total);
    const int step = isTerminal ? 1 : 10;
    if (percent / step == shownPercent / step && shownPercent >= 0) return;
    shownPercent = percent;
    const std::string text =
        label + ": " + std::to_string(percent) + "% (" + std::to_string(done) + " of " + std::to_string(total) + ")";
    if (isTerminal) {
        // Clear to the end of the line, in case the previous text was longer.
        out << '\r' << text << "\x1b[K" << std::flush;
        lineOpen = true;
    } else {
        out << text << '\n';
    }
}

void TerminalProgress::Finish() {
    if (lineOpen) out << '\n' << std::flush;
    lineOpen = false;
}

}  // namespace app
