/*
 * Registers the class-wide instance before the shared set-up creates the loader.
 */
#include "ads/yads_interCase.h"

void yads_interCase::OnCreate() {
    ClaimInstance();
    InterstitialPlacement::OnCreate();
}
