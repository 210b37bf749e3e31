#include "app/Identity.h"

#ifndef BRASKLIN_VERSION
#error "BRASKLIN_VERSION: the project version (src/CMakeLists.txt)"
#endif

namespace app {

const char* Version() { return BRASKLIN_VERSION; }

const platform::GameIdentity& Identity() {
    static const platform::GameIdentity identity{.studioFolder = "Quillmont",
                                                 .gameFolder = "BrasklinSim",
                                                 .userAgent = "BrasklinSim",
                                                 .windowTitle = "Brasklin Sim",
                                                 .lockFile = "brasklin-sim.lock",
                                                 .logName = "brasklin"};
    return identity;
}

}  // namespace app
