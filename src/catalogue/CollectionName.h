#pragma once
// How a collection's name reads to the player: its enumerator spelt out in words, the way its
// cases are named ("DragonRise" reads "Dragon Rise", "NewYear2021" "New Year 2021", "_2Years"
// "2 Years", "ProjectZ9" "Project Z9").
#include <string>

#include "catalogue/CatalogueTypes.h"

std::string CollectionDisplayName(mainDBTypes::Collection_ collection);
