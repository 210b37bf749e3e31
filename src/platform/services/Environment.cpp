/*
 * Reads the process environment; getenv's null for an unset name becomes an empty string.
 */
#include "platform/services/Environment.h"

#include <cstdlib>

namespace platform {

std::string SystemEnvironment(const std::string& name) {
    const char* value = std::getenv(name.c_str());
    return value ? value : "";
}

}  // namespace platform
