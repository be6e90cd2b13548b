/*
 * Declares the single call that adds the kitchen's types to a registry.
 */
#pragma once

class Registry;

void RegisterKitchen(Registry& registry);
