/*
 * Claims a new folder under the system temp directory and deletes it with its contents on
 * destruction.
 */
#include "support/TempDir.h"

#include <random>
#include <string>

namespace testsupport {

TempDir::TempDir() {
    std::random_device device;
    for (;;) {
        path = std::filesystem::temp_directory_path() / ("brasklin-test-" + std::to_string(device()));
        // False means the name is already taken, so another random one is tried.
        if (std::filesystem::create_directory(path)) break;
    }
}

TempDir::~TempDir() {
    // The error_code overload keeps a failed removal from throwing out of the destructor.
    std::error_code ignored;
    std::filesystem::remove_all(path, ignored);
}

}  // namespace testsupport
