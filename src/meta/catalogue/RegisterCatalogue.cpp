#include "meta/catalogue/RegisterCatalogue.h"

#include "engine/assets/Registry.h"
#include "meta/catalogue/CatalogueRow.h"
#include "meta/catalogue/PopupClientsManager.h"
#include "meta/catalogue/PopupCookbook.h"

void RegisterCatalogue(Registry& registry) {
    registry.Add<CatalogueRow, PopupClientsManager, PopupCookbook>();
}
