#pragma once

#include "engine/scene/Component.h"

class Sprite;

/// Says who a figure in a scene is.
class NCharacter final : public Component {
public:
    static void Describe(Schema<NCharacter>& s);

    int characterId = 0;
    std::string characterName;
    Ref<Sprite> characterPortrait;
};
