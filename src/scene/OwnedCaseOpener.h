#pragma once
// Opens an owned case on the case screen by its name, for controls outside the inventory list (the
// purchase notice). The case screen takes an inventory cell, whose object name is the entry's index;
// the opener keeps one cell object of its own for that, named for the entry it opens.
#include <functional>
#include <string>

namespace platform {
class GameObject;
}

class CaseLogic;
class InventoryEngine;

namespace scene {

// `cellParent` receives the opener's cell object.
std::function<bool(const std::string& caseName)> MakeOwnedCaseOpener(InventoryEngine& inventory, CaseLogic& cases,
                                                                     platform::GameObject& cellParent);

}  // namespace scene
