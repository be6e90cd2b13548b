/*
 * Declares the call that registers the narrative's types, names and startup hook.
 */
#pragma once

class Registry;

void RegisterNarrative(Registry& registry);
