/*
 * Declares the function that adds the camera's components to a registry.
 */
#pragma once

class Registry;

void RegisterCamera(Registry& registry);
