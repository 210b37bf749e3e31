#pragma once
// This game's names as the system sees them, handed to the engine: the data folder
// ($XDG_DATA_HOME/Quillmont/BrasklinSim), the name its web requests give, the window's title, the
// data folder's lock and the log's name.
#include "platform/core/GameIdentity.h"

namespace app {

const platform::GameIdentity& Identity();

// The game's version: CMake's project version, which the Debian package also carries.
const char* Version();

}  // namespace app
