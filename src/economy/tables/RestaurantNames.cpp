/*
 * Registers a check that, when the content check runs, walks the restaurant rows of the item
 * tables and notes each name the callback builds, together with the row's place for the report.
 */
#include "economy/tables/RestaurantNames.h"

#include <fmt/format.h>

#include "economy/tables/ItemTables.h"
#include "engine/assets/ContentCheck.h"
#include "engine/assets/Registry.h"
#include "engine/object/AppState.h"

void AddRestaurantNames(Registry& registry, std::string kind, std::function<std::vector<std::string>(int)> names) {
    registry.AddCheck([kind = std::move(kind), names = std::move(names)](ContentCheck& check) {
        for (const ItemTables::ItemRow& row : Service<ItemTables>().items) {
            if (row.item.type != eInventoryType::Restaurants) continue;
            const std::string owner = fmt::format("the restaurant \"{}\"", row.item.objectName);
            // The row with id 0 asks for the names of restaurant 1.
            for (const std::string& name : names(row.item.id + 1)) check.NoteName(kind, name, row.fields.place, owner);
        }
    });
}
