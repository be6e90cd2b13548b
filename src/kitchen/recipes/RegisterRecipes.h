/*
 * Makes the recipe types and their balance tables known to a registry.
 */
#pragma once

class Registry;

void RegisterRecipes(Registry& registry);
