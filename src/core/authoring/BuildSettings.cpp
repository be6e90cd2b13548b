/*
 * Names the fields that data can set in the packaging settings, each under its member's own name
 * and none marked as required; GameNameData has no fields and so needs no Describe.
 */
#include "core/authoring/BuildSettings.h"

#include "engine/render/Sprite.h"

void iOSPostProcessBuildData::Describe(Schema<iOSPostProcessBuildData>& s) {
    s.Field("AlderApplicationIdentifier", &iOSPostProcessBuildData::AlderApplicationIdentifier);
}

void SplashImageData::Describe(Schema<SplashImageData>& s) {
    s.Field("gameSplashSprite", &SplashImageData::gameSplashSprite);
    s.Field("adjustImage", &SplashImageData::adjustImage);
    s.Field("sceneAsImage", &SplashImageData::sceneAsImage);
}

void SorrelKeysData::Describe(Schema<SorrelKeysData>& s) {
    s.Field("androidSorrelSDKKey", &SorrelKeysData::androidSorrelSDKKey);
    s.Field("iosSorrelSDKKey", &SorrelKeysData::iosSorrelSDKKey);
}
