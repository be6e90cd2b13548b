/*
 * Declares the function that adds the pass types to a registry.
 */
#pragma once

class Registry;

void RegisterPass(Registry& registry);
