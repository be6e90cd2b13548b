/*
 * Declares the function that adds the quest types to a registry.
 */
#pragma once

class Registry;

void RegisterQuests(Registry& registry);
