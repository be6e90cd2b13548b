/*
 * Declares the one call that registers the HUD's component types.
 */
#pragma once

class Registry;

void RegisterHud(Registry& registry);
