/*
 * Declares the one call that adds the overlay types to a registry.
 */
#pragma once

class Registry;

void RegisterOverlays(Registry& registry);
