#pragma once
// Reads the preference file member by member, so that one value that does not read (a number out
// of range such as 1e400, a NaN, a value nested too deeply) costs only its own key. Only a file
// that is not an object of members at all is refused as a whole.
#include <nlohmann/json.hpp>

#include <string>
#include <string_view>
#include <vector>

namespace platform {

struct PrefsFileRead {
    // Every member whose value read well.
    nlohmann::json values = nlohmann::json::object();
    // One line per member left out: its key and why.
    std::vector<std::string> leftOut;
    // Why the file as a whole is no object of members; empty when it is one.
    std::string refusal;
};

// maxDepth: the deepest nesting kept, counting the file's own object as the first level.
PrefsFileRead ReadPrefsFile(std::string_view text, int maxDepth);

}  // namespace platform
