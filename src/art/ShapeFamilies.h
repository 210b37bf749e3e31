#pragma once
// The outline makers, one per family of item types; ShapeOf picks the family. Each returns the AKR's
// outline for a type outside its family, which ShapeOf never asks for.
#include "art/WeaponShape.h"

namespace art {

WeaponShape RifleShape(mainDBTypes::Type type);
WeaponShape LongGunShape(mainDBTypes::Type type);  // sniper rifles, shotguns, the machine gun
WeaponShape PistolShape(mainDBTypes::Type type);
WeaponShape SmgShape(mainDBTypes::Type type);
WeaponShape KnifeShape(mainDBTypes::Type type);
WeaponShape GearShape(mainDBTypes::Type type);  // gloves, graffiti, sticker, charm

}  // namespace art
