/*
 * Declares the call that adds the promo components to a registry.
 */
#pragma once

class Registry;

void RegisterPromo(Registry& registry);
