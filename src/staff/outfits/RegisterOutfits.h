/*
 * Declares the one call that enters the outfit components into a Registry.
 */
#pragma once

class Registry;

void RegisterOutfits(Registry& registry);
