#include "economy/unlocks/UnlocksManager.h"

#include "economy/unlocks/CharactersToUnlock.h"
#include "economy/unlocks/MiscUnlocks.h"

void UnlocksManager::Describe(Schema<UnlocksManager>& s) {
    s.Field("miscUnlocks", &UnlocksManager::miscUnlocks).Required();
    s.Field("charToUnlock", &UnlocksManager::charToUnlock).Required();
}
