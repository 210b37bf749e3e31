#pragma once
// This game's names as the system sees them, handed to the engine: the data folder
// ($XDG_DATA_HOME/Quillmont/BrasklinSim), the name its web requests give, the window's title.
#include "platform/core/GameIdentity.h"

namespace app {

const platform::GameIdentity& Identity();

}  // namespace app
