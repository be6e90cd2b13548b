/*
 * Declares the call that adds catalogue types to a registry.
 */
#pragma once

class Registry;

void RegisterCatalogue(Registry& registry);
