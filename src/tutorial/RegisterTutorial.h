/*
 * Declares the one call that registers the tutorial's components.
 */
#pragma once

class Registry;

void RegisterTutorial(Registry& registry);
