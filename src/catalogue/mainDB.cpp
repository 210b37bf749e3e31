#include "catalogue/mainDB.h"

void mainDB::OnCreate() { ClaimInstance(); }

// A destroyed catalogue must not stay reachable; a newer one that already took over keeps its place.
