#include "catalogue/mainDB.h"

mainDB* mainDB::instance = nullptr;

void mainDB::OnCreate() { instance = this; }

// A destroyed catalogue must not stay reachable; a newer one that already took over keeps its place.
void mainDB::OnDestroy() {
    if (instance == this) instance = nullptr;
}
