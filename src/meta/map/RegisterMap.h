/*
 * Declares the one call that adds the map's types to a registry.
 */
#pragma once

class Registry;

void RegisterMap(Registry& registry);
