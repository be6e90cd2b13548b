#pragma once

// Settings assets that only the packaging of a build reads.

#include "engine/assets/Asset.h"

class Sprite;

/// Holds nothing: the game's name is read from a `BasicSetupData`.
class GameNameData : public Asset {};

class iOSPostProcessBuildData : public Asset {
public:
    static void Describe(Schema<iOSPostProcessBuildData>& s);

    std::string AlderApplicationIdentifier;
};

class SplashImageData : public Asset {
public:
    static void Describe(Schema<SplashImageData>& s);

    Ref<Sprite> gameSplashSprite;
    bool adjustImage = false;
    bool sceneAsImage = false;
};

class SorrelKeysData : public Asset {
public:
    static void Describe(Schema<SorrelKeysData>& s);

    std::string androidSorrelSDKKey;
    std::string iosSorrelSDKKey;
};
