/*
 * Declares the single call that registers the QA types.
 */
#pragma once

class Registry;

void RegisterQa(Registry& registry);
