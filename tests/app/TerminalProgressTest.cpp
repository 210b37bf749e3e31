/*
 * Drives TerminalProgress over a string stream and counts the line breaks and carriage returns it
 * writes, once as a plain stream and once as a terminal.
 */
#include "app/TerminalProgress.h"

#include <gtest/gtest.h>

#include <sstream>

namespace {

// Moves on by one character after each match, so overlapping matches would count too.
size_t Count(const std::string& text, const std::string& part) {
    size_t count = 0;
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++count;
    return count;
}

TEST(TerminalProgress, OffATerminalOneLineAtEveryTenth) {
    std::ostringstream out;
    app::TerminalProgress progress(out, "art", false);
    for (size_t done = 0; done <= 200; ++done) progress.Update(done, 200);
    progress.Finish();
    // 201 updates give eleven lines, for 0%, 10% and so on up to 100%, and Finish adds none.
    EXPECT_EQ(Count(out.str(), "\n"), 11u);
    EXPECT_EQ(out.str().find('\r'), std::string::npos);
    EXPECT_NE(out.str().find("art: 50% (100 of 200)\n"), std::string::npos);
    EXPECT_NE(out.str().find("art: 100% (200 of 200)\n"), std::string::npos);
}

TEST(TerminalProgress, OnATerminalOneLineRedrawnAtEveryPercentThenEnded) {
    std::ostringstream out;
    app::TerminalProgress progress(out, "art", true);
    for (size_t done = 0; done <= 400; ++done) progress.Update(done, 400);
    // 401 updates redraw only when the whole percentage changes: 0 to 100 makes 101 redraws.
    EXPECT_EQ(Count(out.str(), "\r"), 101u);
    EXPECT_EQ(Count(out.str(), "\n"), 0u);
    progress.Finish();
    progress.Finish();
    // The second Finish adds nothing, so the line is ended just once.
    EXPECT_EQ(Count(out.str(), "\n"), 1u);
    progress.Update(1, 0);  // nothing to count: nothing shown
    EXPECT_EQ(Count(out.str(), "\r"), 101u);
}

}  // namespace
