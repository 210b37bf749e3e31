#include "platform/services/PrefsFileReader.h"

#include <utility>

namespace platform {
namespace {

using Json = nlohmann::json;

bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

// Walks the file's top level only: each member's value is found as a span of text and parsed on
// its own, so a value nlohmann refuses leaves the others readable.
class TopLevel {
public:
    explicit TopLevel(std::string_view text) : text(text) {}

    void SkipSpace() {
        while (at < text.size() && IsSpace(text[at])) ++at;
    }
    bool Take(char c) {
        SkipSpace();
        if (at >= text.size() || text[at] != c) return false;
        ++at;
        return true;
    }
    bool AtEnd() {
        SkipSpace();
        return at == text.size();
    }
    char Next() {
        SkipSpace();
        return at < text.size() ? text[at] : '\0';
    }
    // The string token starting here, quotes included; empty if it does not end.
    std::string_view StringToken() {
        const size_t start = at;
        if (at >= text.size() || text[at] != '"') return {};
        for (size_t i = at + 1; i < text.size(); ++i) {
            if (text[i] == '\\') {
                ++i;
            } else if (text[i] == '"') {
                at = i + 1;
                return text.substr(start, at - start);
            }
        }
        return {};
    }
    // The text up to the ',' or '}' that ends this member; false if the file ends first. Brackets
    // are only counted, not matched: a mismatch is for the value's own parse to refuse.
    bool ValueSpan(std::string_view& span) {
        SkipSpace();
        const size_t start = at;
        size_t depth = 0;
        while (at < text.size()) {
            const char c = text[at];
            if (c == '"') {
                if (StringToken().empty()) return false;
                continue;
            }
            if (c == '{' || c == '[') {
                ++depth;
            } else if (c == '}' || c == ']') {
                if (depth == 0 && c == '}') break;
                if (depth > 0) --depth;
            } else if (c == ',' && depth == 0) {
                break;
            }
            ++at;
        }
        if (at >= text.size()) return false;
        span = text.substr(start, at - start);
        while (!span.empty() && IsSpace(span.back())) span.remove_suffix(1);
        return true;
    }

private:
    std::string_view text;
    size_t at = 0;
};

// The value, or why it does not read.
std::string ParseValue(std::string_view span, int maxDepth, Json& value) {
    bool tooDeep = false;
    const Json::parser_callback_t depthCheck = [&tooDeep, maxDepth](int depth, Json::parse_event_t, Json&) {
        tooDeep = tooDeep || depth > maxDepth;
        return !tooDeep;
    };
    value = Json::parse(span, depthCheck, false);
    if (tooDeep) return "nests values deeper than " + std::to_string(maxDepth + 1) + " levels";
    if (value.is_discarded()) return "is not a value that reads (" + std::string(span.substr(0, 40)) + ")";
    return {};
}

}  // namespace

PrefsFileRead ReadPrefsFile(std::string_view text, int maxDepth) {
    PrefsFileRead read;
    TopLevel file(text);
    if (!file.Take('{')) {
        read.refusal = "is not a JSON object";
        return read;
    }
    bool more = !file.Take('}');
    while (more) {
        file.SkipSpace();
        const std::string_view keyToken = file.StringToken();
        std::string_view span;
        if (keyToken.empty() || !file.Take(':') || !file.ValueSpan(span)) {
            read.refusal = "is not a JSON object of members";
            read.values = Json::object();
            return read;
        }
        const Json key = Json::parse(keyToken, nullptr, false);
        Json value;
        // The file's object is the first level, so its values may nest one level less.
        const std::string problem = ParseValue(span, maxDepth - 1, value);
        if (!key.is_string()) {
            read.leftOut.push_back("a key that does not read " + std::string(keyToken.substr(0, 40)));
        } else if (!problem.empty()) {
            read.leftOut.push_back("\"" + key.get<std::string>() + "\" " + problem);
        } else {
            read.values[key.get<std::string>()] = std::move(value);
        }
        more = file.Next() == ',';
        if (!file.Take(',') && !file.Take('}')) {
            read.refusal = "is not a JSON object of members";
            read.values = Json::object();
            return read;
        }
    }
    if (!file.AtEnd()) {
        read.refusal = "has text after its object";
        read.values = Json::object();
    }
    return read;
}

}  // namespace platform
