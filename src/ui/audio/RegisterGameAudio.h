/*
 * Declares the call that registers the game's audio types.
 */
#pragma once

class Registry;

void RegisterGameAudio(Registry& registry);
