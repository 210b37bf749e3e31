/*
 * Builds the game's names once, on the first call, and gives every caller a reference to the same
 * constant object.
 */
#include "app/Identity.h"

namespace app {

const platform::GameIdentity& Identity() {
    static const platform::GameIdentity identity{.studioFolder = "Quillmont",
                                                 .gameFolder = "BrasklinSim",
                                                 .userAgent = "BrasklinSim",
                                                 .windowTitle = "Brasklin Sim"};
    return identity;
}

}  // namespace app
