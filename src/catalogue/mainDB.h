#pragma once
// The scene's one item catalogue: the CatalogueData content as a component that registers itself
// as mainDB::instance when created. The scene fills it from content/catalogue.json (CatalogueLoader)
// before the creation hooks run; nothing changes it afterwards.
#include "catalogue/CatalogueData.h"
#include "platform/core/Component.h"
#include "platform/core/SingleInstance.h"

class mainDB : public platform::ComponentOf<mainDB>, public platform::SingleInstance<mainDB>, public CatalogueData {
public:
    void OnCreate() override;
};
