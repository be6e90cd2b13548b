/*
 * Declares the one call that registers the daily reward types.
 */
#pragma once

class Registry;

void RegisterDaily(Registry& registry);
