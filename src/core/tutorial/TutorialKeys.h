#pragma once

#include "engine/object/Codec.h"

/// The steps of the tutorial, in the order of play. The numbers are in the names of saved variables.
enum class TutorialKeys {
    None = 0,
    Intro = 5750,
    FirstWave = 8840,
    Cooking = 1344,
    GrabCoins = 3062,
    Fix = 3652,
    Decoration = 8724,
    GoodBye = 9654,
    Story = 3394,
    FreePlay = 2010,
    Idle = 7149,
    FinishTutorial = 4070,
};

/// These numbers are beyond the reach of `EnumName`. Empty for one that is no key.
std::string_view TutorialKeyName(TutorialKeys key);

/// Data writes a key by name or by number.
template <>
struct Codec<TutorialKeys> : CopiedByValue<TutorialKeys> {
    static void Read(TutorialKeys& key, const Json& json, Reader& reader);
    static Json Write(TutorialKeys key) { return static_cast<int>(key); }
};
