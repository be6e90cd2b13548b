#pragma once

#include "engine/flowchart/dialogs/Character.h"

class ActorDressData;
class ActorDressDataCollection;

/// A speaker of the game's dialogues. Its template also stands for the person: activities and actors name it.
class MarrowCharacter : public Character {
public:
    static void Describe(Schema<MarrowCharacter>& s);

    /// Has a say dialog show `CharacterNameText` as the speaker's name.
    bool IsSaveManagerValue = false;
    std::string CharacterNameText;
    Ref<ActorDressData> DressData;
    Ref<ActorDressDataCollection> DressDataCollection;
};
