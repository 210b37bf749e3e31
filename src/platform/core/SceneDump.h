#pragma once
// The JSON picture of a subtree that the headless runner's `dump` prints and scenario tests read:
// per object its name, active flags, layout rectangle, components with their visible state, children.
#include <nlohmann/json.hpp>

namespace platform {

class GameObject;

nlohmann::ordered_json DumpObject(const GameObject& object);

}  // namespace platform
