/*
 * Gathers the unlock services in one component, so that code holding the manager can reach any of
 * them. The accessors return the stored references untested, which is why `StoryUnlocks` checks
 * them for null.
 */
#pragma once

#include "engine/scene/Component.h"

class AdUnlocks;
class CharactersToUnlock;
class MiscUnlocks;
class StoryUnlocks;

/// The unlock services, reached as `KNGameManager::Unlocks()`.
class UnlocksManager : public Component {
public:
    static void Describe(Schema<UnlocksManager>& s);

    Ref<MiscUnlocks> Miscellaneous() const { return miscUnlocks; }
    Ref<AdUnlocks> Ads() const { return adUnlocks; }
    Ref<StoryUnlocks> Stories() const { return storyUnlocks; }
    Ref<CharactersToUnlock> charactersToUnlock() const { return charToUnlock; }

private:
    Ref<MiscUnlocks> miscUnlocks;
    Ref<AdUnlocks> adUnlocks;
    Ref<StoryUnlocks> storyUnlocks;
    Ref<CharactersToUnlock> charToUnlock;
};
