/*
 * Declares the one call that enters the audio types in a registry.
 */
#pragma once

class Registry;

void RegisterAudio(Registry& registry);
