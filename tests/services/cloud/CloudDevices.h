#pragma once

#include <filesystem>

#include "device/LocalSavedGames.h"
#include "device/Preferences.h"
#include "device/games/GamesService.h"
#include "device/games/LocalGamesService.h"
#include "engine/base/Files.h"
#include "engine/base/Json.h"
#include "services/auth/AuthProvidersManager.h"
#include "services/auth/MoxleyManager.h"
#include "services/cloud/CloudRecords.h"
#include "support/PlayTest.h"

/// Phones of one player, each a data folder of its own, whose games account is signed in to one saved game.
namespace CloudDevices {

inline constexpr std::string_view kPlayerName = "Reef";

inline std::string PlayerId() {
    return LocalGamesService::PlayerNamed(kPlayerName).id;
}

/// Makes the folder a phone that signed in with the games account on an earlier launch, and shares its saved games.
inline void Prepare(const std::filesystem::path& data, const std::filesystem::path& cloud) {
    std::filesystem::create_directories(data);
    const Json settings = Json::Object({{"savedGamesFolder", cloud.string()}});
    static_cast<void>(WriteFileAtomically(data / "settings.json", settings.Dump()));
    const Json account = Json::Object({{"id", PlayerId()}, {"displayName", std::string(kPlayerName)}});
    static_cast<void>(WriteFileAtomically(data / "games-account.json", account.Dump()));
}

/// For `BeforeStart`: an adult who signed in before.
inline void SignedInBefore() {
    if (!Prefs().HasKey("PlayerAge")) Prefs().SetInt("PlayerAge", 30);
    Prefs().SetInt("IsAlreadyLoggedWithMoxley", 1);
    Prefs().SetString("AuthProvider", AuthProvidersManager::MoxleyProviderId());
}

inline std::filesystem::path SaveFile() {
    return LocalSavedGames::FileOf(PlayerId(), MoxleyManager::SAVE_FILE_NAME);
}

/// The JSON of one part of the cloud copy; null when there is none.
inline Json Part(std::string_view key) {
    const std::optional<CloudDictionary> envelope = CloudDictionary::FromJson(ReadFile(SaveFile()).value_or(""));
    const std::string* block = envelope ? envelope->Find(key) : nullptr;
    return block ? Json::Parse(*block) : Json();
}

}  // namespace CloudDevices
