#pragma once
// The scene's one item catalogue: the CatalogueData content as a component that registers itself
// as mainDB::instance when created. The scene fills it from content/catalogue.json (CatalogueLoader)
// before the creation hooks run; nothing changes it afterwards.
#include "catalogue/CatalogueData.h"
#include "platform/core/Component.h"

class mainDB : public platform::ComponentOf<mainDB>, public CatalogueData {
public:
    static mainDB* instance;

    void OnCreate() override;
    void OnDestroy() override;
};
