#pragma once
// Where the promo-code list is fetched from: a web address as given, or a "file:" address, which
// a relative path makes a list shipped in the content folder.
#include <filesystem>
#include <string>

namespace scene {

// "file:NAME" (no leading slash) becomes the file:// address of contentDir/NAME, with the path
// percent-encoded so spaces and other bytes in folder names survive; anything else is kept as it is.
std::string ResolvePromoListAddress(const std::string& address, const std::filesystem::path& contentDir);

}  // namespace scene
