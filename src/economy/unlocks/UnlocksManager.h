#pragma once

#include "engine/scene/Component.h"

class CharactersToUnlock;
class MiscUnlocks;

/// The unlock services, reached as `KNGameManager::Unlocks()`.
class UnlocksManager : public Component {
public:
    static void Describe(Schema<UnlocksManager>& s);

    Ref<MiscUnlocks> Miscellaneous() const { return miscUnlocks; }
    Ref<CharactersToUnlock> charactersToUnlock() const { return charToUnlock; }

private:
    Ref<MiscUnlocks> miscUnlocks;
    Ref<CharactersToUnlock> charToUnlock;
};
