/*
 * Declares the one call that registers the staff's types, needing only a forward declaration of
 * `Registry`.
 */
#pragma once

class Registry;

void RegisterStaff(Registry& registry);
