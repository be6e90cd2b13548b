/*
 * Declares the one call that registers the economy's types and names.
 */
#pragma once

class Registry;

void RegisterEconomy(Registry& registry);
