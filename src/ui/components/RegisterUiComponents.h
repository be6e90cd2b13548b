/*
 * Declares one function over a `Registry`, for which a forward declaration is enough.
 */
#pragma once

class Registry;

void RegisterUiComponents(Registry& registry);
