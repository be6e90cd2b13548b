/*
 * Polls until the kitchen is closed, then lets the dialogue go on.
 */
#include "tutorial/blocks/WaitForDiningRoom.h"

#include "restaurant/KNGameManager.h"

Routine WaitForDiningRoom::Hold() {
    co_await Until{[] { return !KNGameManager::KitchenIsOpen(); }};
    Continue();
}
