#include "platform/services/Prefs.h"

#include "platform/core/Log.h"
#include "platform/services/Files.h"
#include "platform/services/PrefsFileReader.h"

#include <limits>
#include <utility>

namespace platform {
namespace fs = std::filesystem;

Prefs::Prefs(fs::path path, Writes writes) : file(std::move(path)) {
    Load();
    if (writes == Writes::Spaced) spaced = std::make_unique<SpacedFileWriter>(file, WriteSpacing);
}

Prefs::Prefs(fs::path path, std::string_view text) : file(std::move(path)) { Adopt(text); }

void Prefs::Load() {
    std::error_code error;
    if (!fs::exists(file, error)) return;
    const std::optional<std::string> text = Files::ReadFile(file);
    if (!text) return SetAside("cannot be read");
    Adopt(*text);
}

void Prefs::Adopt(std::string_view text) {
    PrefsFileRead read = ReadPrefsFile(text, MaxDepth);
    if (!read.refusal.empty()) return SetAside(read.refusal);
    values = std::move(read.values);
    if (!read.leftOut.empty()) KeepCopyWithout(read.leftOut);
}

// The file itself stays in use with the keys that read; the copy keeps what was left out.
void Prefs::KeepCopyWithout(const std::vector<std::string>& leftOut) const {
    fs::path aside = file;
    aside += ".unreadable";
    std::error_code error;
    fs::copy_file(file, aside, fs::copy_options::overwrite_existing, error);
    const std::string kept =
        error ? " (could not keep a copy: " + error.message() + ")" : "; kept a copy as " + aside.string();
    for (const std::string& member : leftOut)
        Log::Warning("Preferences file " + file.string() + ": " + member + "; that setting starts from its default" +
                     kept);
}

void Prefs::SetAside(const std::string& reason) {
    fs::path aside = file;
    aside += ".unreadable";
    std::error_code error;
    // With an error_code the rename does not throw, so a failure only changes the log text. An
    // earlier file of that name is replaced.
    fs::rename(file, aside, error);
    Log::Warning("Preferences file " + file.string() + " " + reason + "; starting with empty preferences" +
                 (error ? " (could not move it aside: " + error.message() + ")" : ", kept as " + aside.string()));
}

int Prefs::GetInt(const std::string& key, int fallback) const {
    const auto found = values.find(key);
    if (found == values.end()) return fallback;
    // Parsed non-negative numbers are held as unsigned, those stored by SetInt as signed. Unsigned
    // must be tested first, since is_number_integer is true for it as well and
    // 18446744073709551615 would turn into -1 as int64_t.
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
    // Numbers compare by value whatever their stored form, so setting 5 over a parsed 5 does not
    // rewrite the file.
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
