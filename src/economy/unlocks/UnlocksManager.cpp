/*
 * Binds the four unlock services to named fields, all of them required, and includes their full
 * types, which the header only declares.
 */
#include "economy/unlocks/UnlocksManager.h"

#include "economy/unlocks/AdUnlocks.h"
#include "economy/unlocks/CharactersToUnlock.h"
#include "economy/unlocks/MiscUnlocks.h"
#include "economy/unlocks/StoryUnlocks.h"

void UnlocksManager::Describe(Schema<UnlocksManager>& s) {
    s.Field("miscUnlocks", &UnlocksManager::miscUnlocks).Required();
    s.Field("adUnlocks", &UnlocksManager::adUnlocks).Required();
    s.Field("storyUnlocks", &UnlocksManager::storyUnlocks).Required();
    s.Field("charToUnlock", &UnlocksManager::charToUnlock).Required();
}
