#pragma once

#include "engine/assets/Asset.h"

class GameObject;

enum class AlderContentRating { Teen, ParentalGuidance, MatureAudience, General };

/// The settings of the start-up.
class BasicSetupData : public Asset {
public:
    static void Describe(Schema<BasicSetupData>& s);
    /// "BasicPackage/BasicSetupData"; empty when it is missing.
    static Ref<BasicSetupData> Load();
    static Ref<BasicSetupData> LoadOrWarn();

    std::string gameName;
    /// The game's own picture, shown once the studio's animation has ended.
    Ref<GameObject> gameSplashTemplate;
    /// Defers the start-up popups into the game scene.
    bool showPopupsInNextScene = false;
    bool hideMFProgressBar = false;
    /// The privacy notice.
    Ref<GameObject> GDPR;
    Ref<GameObject> NumericAgeGate;
    Ref<GameObject> AttPrePrompt;
    /// Secrets: never log or show them.
    std::string androidSorrelSDKKey;
    std::string iosSorrelSDKKey;
    std::string AlderApplicationIdentifier;
    /// The player is taken as an adult, with no age gate.
    bool isGlobalAudience = false;
    AlderContentRating alderRating = AlderContentRating::Teen;
    bool RatingBoardVerified = false;
};
