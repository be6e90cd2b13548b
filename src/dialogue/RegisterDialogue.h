/*
 * Declares the call that enters the dialogue types in a `Registry`.
 */
#pragma once

class Registry;

void RegisterDialogue(Registry& registry);
