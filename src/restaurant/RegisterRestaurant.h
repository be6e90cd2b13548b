/*
 * Declares the one call that registers the restaurant's component types.
 */
#pragma once

class Registry;

void RegisterRestaurant(Registry& registry);
