#include "ads/yads_interCase.h"

yads_interCase* yads_interCase::instance = nullptr;

void yads_interCase::OnCreate() {
    instance = this;
    InterstitialPlacement::OnCreate();
}

void yads_interCase::OnDestroy() {
    if (instance == this) instance = nullptr;
}
