#include "app/ScriptCommand.h"

#include <charconv>
#include <cmath>
#include <map>

#include "platform/widgets/PadButton.h"

namespace app {
namespace {

// A view of one line that shrinks from the front as words are taken. It owns no text, so the
// script must outlive it; the words themselves are handed out as copies.
struct Cursor {
    std::string_view rest;

    void SkipSpaces() {
        while (!rest.empty() && (rest.front() == ' ' || rest.front() == '\t')) rest.remove_prefix(1);
    }
    bool AtEnd() {
        SkipSpaces();
        return rest.empty();
    }
    // A bare word, or a double-quoted one that may hold spaces; nullopt on an unclosed quote.
    std::optional<std::string> Word() {
        // At the end of the line this gives an empty word, not nullopt, so a caller that needs a
        // word has to test for both.
        SkipSpaces();
        if (!rest.empty() && rest.front() == '"') {
            const size_t close = rest.find('"', 1);
            if (close == std::string_view::npos) return std::nullopt;
            std::string word(rest.substr(1, close - 1));
            // The closing quote ends the word even without a space after it: "a b"c gives a b, and
            // c stays for the next call.
            rest.remove_prefix(close + 1);
            return word;
        }
        const size_t end = rest.find_first_of(" \t");
        std::string word(rest.substr(0, end));
        rest.remove_prefix(end == std::string_view::npos ? rest.size() : end);
        return word;
    }
    // Takes what is left as it stands, inner spaces and quotes included. The '\r' is trimmed as
    // well, so text from a file with CRLF line ends does not carry one into a path or a typed
    // text.
    std::string RestOfLine() {
        SkipSpaces();
        std::string_view text = rest;
        while (!text.empty() && (text.back() == ' ' || text.back() == '\t' || text.back() == '\r'))
            text.remove_suffix(1);
        rest = {};
        return std::string(text);
    }
};

// The whole word must be a number: from_chars stops at the first character it can't use, so "12px"
// leaves ptr short of the end and is refused. It also reads "inf" and "nan", which is why the
// value must be finite as well.
std::optional<double> ParseNumber(const std::string& word) {
    double value = 0;
    const char* end = word.data() + word.size();
    auto [ptr, ec] = std::from_chars(word.data(), end, value);
    if (ec != std::errc() || ptr != end || !std::isfinite(value)) return std::nullopt;
    return value;
}

const std::map<std::string_view, ScriptVerb>& Verbs() {
    static const std::map<std::string_view, ScriptVerb> verbs{{"frames", ScriptVerb::Frames},
                                                              {"wait", ScriptVerb::Wait},
                                                              {"tap", ScriptVerb::Tap},
                                                              {"drag", ScriptVerb::Drag},
                                                              {"type", ScriptVerb::Type},
                                                              {"key", ScriptVerb::Key},
                                                              {"pause", ScriptVerb::Pause},
                                                              {"resume", ScriptVerb::Resume},
                                                              {"dump", ScriptVerb::Dump},
                                                              {"save", ScriptVerb::Save},
                                                              {"prefs", ScriptVerb::Prefs},
                                                              {"log", ScriptVerb::Log},
                                                              {"screenshot", ScriptVerb::Screenshot},
                                                              {"wheel", ScriptVerb::Wheel},
                                                              {"hover", ScriptVerb::Hover},
                                                              {"focus", ScriptVerb::Focus},
                                                              {"pad", ScriptVerb::Pad}};
    return verbs;
}

// Fills `command` from the words after the verb; returns an error text or "".
std::string ParseArguments(Cursor& cursor, ScriptCommand& command) {
    auto requireWord = [&]() -> std::optional<std::string> {
        auto word = cursor.Word();
        if (!word || word->empty()) return std::nullopt;
        return word;
    };
    auto pathOrRest = [&]() -> std::optional<std::string> {
        cursor.SkipSpaces();
        if (!cursor.rest.empty() && cursor.rest.front() == '"') return cursor.Word();
        return cursor.RestOfLine();
    };
    switch (command.verb) {
        case ScriptVerb::Frames:
        case ScriptVerb::Wait: {
            auto word = requireWord();
            auto number = word ? ParseNumber(*word) : std::nullopt;
            if (!number || *number < 0) return "expects a number that is not negative";
            if (command.verb == ScriptVerb::Frames && *number != std::floor(*number)) return "expects a whole number";
            // The runner counts frames in an int64_t; a wait is turned into frames the same way.
            const double frames = command.verb == ScriptVerb::Frames ? *number : *number * FramesPerSecond;
            if (frames > double(MaxScriptFrames))
                return "expects at most " + std::to_string(MaxScriptFrames) + " frames";
            command.number = *number;
            break;
        }
        case ScriptVerb::Tap: {
            auto path = pathOrRest();
            if (!path || path->empty()) return "expects an object path";
            command.path = *path;
            return "";
        }
        case ScriptVerb::Dump: {
            auto path = pathOrRest();
            if (!path) return "has an unclosed quote";
            command.path = *path;
            return "";
        }
        case ScriptVerb::Drag: {
            auto path = requireWord();
            auto dx = cursor.Word();
            auto dy = cursor.Word();
            auto x = dx ? ParseNumber(*dx) : std::nullopt;
            auto y = dy ? ParseNumber(*dy) : std::nullopt;
            if (!path || !x || !y) return "expects an object path and two numbers";
            if (std::fabs(*x) > MaxDragDistance || std::fabs(*y) > MaxDragDistance)
                return "expects distances of at most " + std::to_string(int64_t(MaxDragDistance)) + " pixels";
            command.path = *path;
            command.dx = *x;
            command.dy = *y;
            break;
        }
        case ScriptVerb::Wheel: {
            auto path = requireWord();
            auto steps = cursor.Word();
            auto number = steps ? ParseNumber(*steps) : std::nullopt;
            if (!path || !number || *number != std::floor(*number) || std::abs(*number) > MaxWheelSteps)
                return "expects an object path and a whole number of steps from -1000 to 1000";
            command.path = *path;
            command.number = *number;
            break;
        }
        case ScriptVerb::Hover: {
            auto path = requireWord();
            if (!path) return "expects an object path";
            command.path = *path;
            break;
        }
        case ScriptVerb::Type: {
            auto path = requireWord();
            if (!path) return "expects an object path and a text";
            command.path = *path;
            command.text = cursor.RestOfLine();
            return "";
        }
        case ScriptVerb::Key:
        case ScriptVerb::Screenshot: {
            auto word = requireWord();
            if (!word) return command.verb == ScriptVerb::Key ? "expects a key name" : "expects a file name";
            command.path = *word;
            break;
        }
        case ScriptVerb::Pad: {
            auto name = requireWord();
            if (!name) return "expects a button name or a stick and two numbers";
            command.path = *name;
            if (platform::PadButtonNamed(*name)) break;
            if (!platform::PadStickNamed(*name))
                return "expects a button (A, B, X, Y, Start, Back, LB, RB, Up, Down, Left, Right) or a stick "
                       "(LeftStick, RightStick), not '" +
                       *name + "'";
            auto dx = cursor.Word();
            auto dy = cursor.Word();
            auto x = dx ? ParseNumber(*dx) : std::nullopt;
            auto y = dy ? ParseNumber(*dy) : std::nullopt;
            if (!x || !y || std::fabs(*x) > MaxStickTilt || std::fabs(*y) > MaxStickTilt)
                return "expects a stick and two numbers from -1 to 1";
            command.dx = *x;
            command.dy = *y;
            break;
        }
        case ScriptVerb::Pause:
        case ScriptVerb::Resume:
        case ScriptVerb::Save:
        case ScriptVerb::Prefs:
        case ScriptVerb::Focus:
        case ScriptVerb::Log: break;
    }
    if (!cursor.AtEnd()) return "has unexpected words at the end";
    return "";
}

}  // namespace

ScriptParseResult ParseScript(std::string_view script) {
    ScriptParseResult result;
    int lineNumber = 0;
    while (!script.empty()) {
        const size_t newline = script.find('\n');
        std::string_view line = script.substr(0, newline);
        // The last line may lack a newline. Then the substr above took all that was left, and the
        // whole view is removed, which ends the loop.
        script.remove_prefix(newline == std::string_view::npos ? script.size() : newline + 1);
        ++lineNumber;
        Cursor cursor{line};
        // AtEnd() has to come first: it skips the indent, so an indented '#' counts as a comment
        // too, and it keeps front() from being called on an empty view.
        if (cursor.AtEnd() || cursor.rest.front() == '#') continue;
        // An unclosed quote at the start of a line becomes an empty verb, which is not in the
        // table and so fails as an unknown command.
        const std::string verbWord = cursor.Word().value_or("");
        auto verb = Verbs().find(verbWord);
        if (verb == Verbs().end()) {
            result.error = "line " + std::to_string(lineNumber) + ": unknown command '" + verbWord + "'";
            result.commands.clear();
            return result;
        }
        ScriptCommand command;
        command.line = lineNumber;
        command.verb = verb->second;
        if (std::string error = ParseArguments(cursor, command); !error.empty()) {
            result.error = "line " + std::to_string(lineNumber) + ": '" + verbWord + "' " + error;
            result.commands.clear();
            return result;
        }
        result.commands.push_back(std::move(command));
    }
    return result;
}

}  // namespace app
