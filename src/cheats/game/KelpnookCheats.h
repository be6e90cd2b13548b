#pragma once

#include "cheats/framework/CheatDefinition.h"

/// The game's cheat class for the cheat framework.
class KelpnookCheats : public CheatDefinition {
public:
    static CheatClass Define();

    /// Opens the cheats popup over the restaurant, with the rating and the outfit alert out of the way.
    static void KelpShowCheatsPopup();
};
