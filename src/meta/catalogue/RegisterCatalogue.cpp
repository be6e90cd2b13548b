/*
 * Adds the customer album's popup type to the registry it is given.
 */
#include "meta/catalogue/RegisterCatalogue.h"

#include "engine/assets/Registry.h"
#include "meta/catalogue/PopupClientsManager.h"
#include "staff/decoration/DecorationItemManager.h"

void RegisterCatalogue(Registry& registry) {
    registry.Add<PopupClientsManager>();
}
