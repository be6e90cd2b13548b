/*
 * Declares the call that adds the core types to a registry.
 */
#pragma once

class Registry;

void RegisterCore(Registry& registry);
