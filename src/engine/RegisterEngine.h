#pragma once

class Registry;

/// Registers the types, file kinds and services of every folder of the engine.
void RegisterEngine(Registry& registry);
