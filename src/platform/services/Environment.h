#pragma once
// Environment variables read through a replaceable function, so tests hand in a fixed table
// instead of touching the process environment.
#include <functional>
#include <string>

namespace platform {

// The variable's value, or "" when it is unset (every caller treats both alike).
using EnvironmentLookup = std::function<std::string(const std::string& name)>;

std::string SystemEnvironment(const std::string& name);

}  // namespace platform
