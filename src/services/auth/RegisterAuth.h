/*
 * Declares the one function that registers the auth types.
 */
#pragma once

class Registry;

void RegisterAuth(Registry& registry);
