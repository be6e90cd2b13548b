/*
 * Declares the call that enters the service types in a registry.
 */
#pragma once

class Registry;

void RegisterServices(Registry& registry);
