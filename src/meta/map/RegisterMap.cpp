/*
 * Adds the map's manager, item and popup types to the registry together.
 */
#include "meta/map/RegisterMap.h"

#include "engine/assets/Registry.h"
#include "meta/map/MapItem.h"
#include "meta/map/MapManager.h"
#include "meta/map/PopupMapManager.h"

void RegisterMap(Registry& registry) {
    registry.Add<MapManager, MapItem, PopupMapManager>();
}
