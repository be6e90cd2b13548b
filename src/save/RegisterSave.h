/*
 * Declares the one call that registers the save system.
 */
#pragma once

class Registry;

void RegisterSave(Registry& registry);
