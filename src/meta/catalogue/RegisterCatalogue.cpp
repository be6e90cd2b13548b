#include "meta/catalogue/RegisterCatalogue.h"

#include "engine/assets/Registry.h"
#include "meta/catalogue/CatalogueRow.h"
#include "meta/catalogue/PopupClientsManager.h"

void RegisterCatalogue(Registry& registry) {
    registry.Add<CatalogueRow, PopupClientsManager>();
}
