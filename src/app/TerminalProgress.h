#pragma once
// Shows how far a long command-line job has got: on a terminal one line redrawn in place
// ("art: 42% (1712 of 4076)"), elsewhere (a pipe, a log file) a plain line at every tenth, so
// logs stay short. Finish() ends the line.
#include <cstddef>
#include <ostream>
#include <string>

namespace app {

class TerminalProgress {
public:
    TerminalProgress(std::ostream& out, std::string label, bool isTerminal);

    void Update(size_t done, size_t total);
    void Finish();

    // Whether standard error is a terminal.
    static bool StderrIsTerminal();

private:
    std::ostream& out;
    std::string label;
    bool isTerminal;
    int shownPercent = -1;
    bool lineOpen = false;
};

}  // namespace app
