/*
 * Loads the start-up settings from one fixed asset path and gives the schema their names. A
 * missing asset yields an empty reference from Load and LoadOrWarn alike, so callers must test it
 * before use.
 */
#include "core/startup/BasicSetupData.h"

#include "engine/assets/AssetStore.h"
#include "engine/assets/ContentName.h"
#include "engine/base/Log.h"

namespace {

// The warning in LoadOrWarn names this folder too, so the two have to change together.
const ContentName kSetupPath{"asset", "BasicPackage/BasicSetupData"};

}  // namespace

void BasicSetupData::Describe(Schema<BasicSetupData>& s) {
    // None of the fields is marked as required, unlike the two layouts of GDPRPopUp.
    s.Field("gameName", &BasicSetupData::gameName);
    s.Field("gameSplashTemplate", &BasicSetupData::gameSplashTemplate);
    s.Field("showPopupsInNextScene", &BasicSetupData::showPopupsInNextScene);
    s.Field("hideMFProgressBar", &BasicSetupData::hideMFProgressBar);
    s.Field("GDPR", &BasicSetupData::GDPR);
    s.Field("NumericAgeGate", &BasicSetupData::NumericAgeGate);
    s.Field("AttPrePrompt", &BasicSetupData::AttPrePrompt);
    s.Field("androidSorrelSDKKey", &BasicSetupData::androidSorrelSDKKey);
    s.Field("iosSorrelSDKKey", &BasicSetupData::iosSorrelSDKKey);
    s.Field("AlderApplicationIdentifier", &BasicSetupData::AlderApplicationIdentifier);
    s.Field("isGlobalAudience", &BasicSetupData::isGlobalAudience);
    s.Field("alderRating", &BasicSetupData::alderRating);
    s.Field("RatingBoardVerified", &BasicSetupData::RatingBoardVerified);
}

Ref<BasicSetupData> BasicSetupData::Load() {
    return Assets().Load<BasicSetupData>(kSetupPath);
}

Ref<BasicSetupData> BasicSetupData::LoadOrWarn() {
    const Ref<BasicSetupData> data = Load();
    // A missing asset is no fault here: WaitToShowPopups, for one, then ends without showing
    // popups.
    if (!data) {
        Log::Warning(
            "BasicSetupData not found in Resources/BasicPackage. Please create one using the "
            "Marrowick/BasicPackage/Create Basic Setup Data menu");
    }
    return data;
}
