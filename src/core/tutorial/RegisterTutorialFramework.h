/*
 * Declares the one call that registers the tutorial framework's types.
 */
#pragma once

class Registry;

void RegisterTutorialFramework(Registry& registry);
