/*
 * Declares the call that registers the upgrade rows and popups.
 */
#pragma once

class Registry;

void RegisterUpgrades(Registry& registry);
