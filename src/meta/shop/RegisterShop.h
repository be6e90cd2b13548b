/*
 * Declares RegisterShop, with Registry only forward-declared because a reference needs no
 * definition.
 */
#pragma once

class Registry;

void RegisterShop(Registry& registry);
