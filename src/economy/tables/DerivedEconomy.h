#pragma once

class Registry;

/// Has the save definitions, the inventories, the catalogue and the stores made from `ItemTables` on first use.
void RegisterDerivedEconomy(Registry& registry);
