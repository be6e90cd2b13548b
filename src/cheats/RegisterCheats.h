#pragma once

class Registry;

/// The cheats' components, and every class of cheats into the cheat table.
void RegisterCheats(Registry& registry);
