/*
 * Declares the one call that registers the flying icons' components.
 */
#pragma once

class Registry;

void RegisterFlyingIcons(Registry& registry);
