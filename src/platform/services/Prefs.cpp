#include "platform/services/Prefs.h"

#include "platform/core/Log.h"
#include "platform/services/Files.h"

#include <limits>
#include <utility>

namespace platform {
namespace fs = std::filesystem;

Prefs::Prefs(fs::path path, Writes writes) : file(std::move(path)) {
    Load();
    if (writes == Writes::Spaced) spaced = std::make_unique<SpacedFileWriter>(file, WriteSpacing);
}

void Prefs::Load() {
    std::error_code error;
    if (!fs::exists(file, error)) return;
    const std::optional<std::string> text = Files::ReadFile(file);
    if (!text) return SetAside("cannot be read");
    // Writing the store back walks every value recursively, so a value nested deeper than any
    // preference needs would crash the first write; such a file is refused like a corrupt one.
    bool tooDeep = false;
    const nlohmann::json::parser_callback_t depthCheck = [&tooDeep](int depth, nlohmann::json::parse_event_t,
                                                                    nlohmann::json&) {
        tooDeep = tooDeep || depth > MaxDepth;
        return !tooDeep;
    };
    nlohmann::json parsed = nlohmann::json::parse(*text, depthCheck, false);
    if (tooDeep) return SetAside("nests values deeper than " + std::to_string(MaxDepth) + " levels");
    if (!parsed.is_object()) return SetAside("is not a JSON object");
    values = std::move(parsed);
}

void Prefs::SetAside(const std::string& reason) {
    fs::path aside = file;
    aside += ".unreadable";
    std::error_code error;
    fs::rename(file, aside, error);
    Log::Warning("Preferences file " + file.string() + " " + reason + "; starting with empty preferences" +
                 (error ? " (could not move it aside: " + error.message() + ")" : ", kept as " + aside.string()));
}

int Prefs::GetInt(const std::string& key, int fallback) const {
    const auto found = values.find(key);
    if (found == values.end()) return fallback;
    if (found->is_number_unsigned()) {
        const auto value = found->get<uint64_t>();
        return value <= uint64_t(std::numeric_limits<int>::max()) ? int(value) : fallback;
    }
    if (!found->is_number_integer()) return fallback;
    const auto value = found->get<int64_t>();
    const bool fits = value >= std::numeric_limits<int>::min() && value <= std::numeric_limits<int>::max();
    return fits ? int(value) : fallback;
}

void Prefs::SetInt(const std::string& key, int value) { Store(key, value); }

std::string Prefs::GetString(const std::string& key, const std::string& fallback) const {
    const auto found = values.find(key);
    return found != values.end() && found->is_string() ? found->get<std::string>() : fallback;
}

void Prefs::SetString(const std::string& key, const std::string& value) { Store(key, value); }

bool Prefs::HasKey(const std::string& key) const { return values.contains(key); }

void Prefs::DeleteKey(const std::string& key) {
    if (values.erase(key) > 0) Write();
}

void Prefs::DeleteAll() {
    if (values.empty()) return;
    values = nlohmann::json::object();
    Write();
}

std::string Prefs::DumpJson() const {
    // Text from the player may be invalid UTF-8; replacing it keeps the file writable.
    return values.dump(2, ' ', false, nlohmann::json::error_handler_t::replace);
}

void Prefs::Store(const std::string& key, nlohmann::json value) {
    auto found = values.find(key);
    if (found != values.end() && *found == value) return;
    values[key] = std::move(value);
    Write();
}

void Prefs::Write() const {
    if (spaced)
        spaced->Submit(DumpJson() + "\n");
    else
        Files::WriteFileAtomically(file, DumpJson() + "\n");
}

void Prefs::Flush() {
    if (spaced) spaced->WriteSoon();
}

void Prefs::WaitForWrites() {
    if (spaced) spaced->WaitIdle();
}

}  // namespace platform
