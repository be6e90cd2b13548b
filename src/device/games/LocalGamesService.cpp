/*
 * Plays the platform's game account without any network. A sign-in takes an outcome from
 * `StandIns`, then looks for a remembered account on disk, and shows the sheet only when there is
 * none and the request is not silent. Both ways that succeed meet in `Finish`, which sets what
 * `LocalPlayer` and `ServerAuthCode` return. `Initialize` has to be accepted first: until `config`
 * is set, every sign-in answers false.
 */
#include "device/games/LocalGamesService.h"

#include "device/DataFolder.h"
#include "device/OverGame.h"
#include "device/StandIns.h"
#include "engine/App.h"
#include "engine/assets/ContentName.h"
#include "engine/base/Digest.h"
#include "engine/base/Files.h"
#include "engine/base/Guid.h"
#include "engine/base/Json.h"
#include "engine/base/Strings.h"
#include "engine/input/Input.h"
#include "engine/widgets/TextField.h"

namespace {

const ContentName kSheetTemplate{"asset", "Device/GamesSignIn"};
constexpr std::string_view kAccountFile = "games-account.json";
constexpr std::size_t kPlayerIdDigits = 20;

std::filesystem::path AccountFile() {
    return Service<DataFolder>().path / kAccountFile;
}

std::optional<GamesPlayer> RememberedPlayer() {
    const std::optional<std::string> text = ReadFile(AccountFile());
    if (!text) return std::nullopt;
    const Json account = Json::ParseOrNull(*text);
    // Only the id is demanded. A file that is no valid JSON and one without an id end alike: as if
    // no account were remembered.
    if (!account["id"].IsString() || account["id"].AsString().empty()) {
        Log::Error("The games account file cannot be read; signing in asks again");
        return std::nullopt;
    }
    return GamesPlayer{account["id"].AsString(), account["displayName"].AsString(), account["email"].AsString()};
}

void Remember(const GamesPlayer& player) {
    const Json account =
        Json::Object({{"id", player.id}, {"displayName", player.displayName}, {"email", player.email}});
    if (const std::error_code error = WriteFileAtomically(AccountFile(), account.DumpPretty())) {
        Log::Error("The games account cannot be remembered: {}", error.message());
    }
}

}  // namespace

void GamesSignInSheet::Describe(Schema<GamesSignInSheet>& s) {
    s.Field("nameField", &GamesSignInSheet::nameField).Required();
    s.Action("Accept", &GamesSignInSheet::Accept);
    s.Action("Decline", &GamesSignInSheet::Decline);
}

void GamesSignInSheet::Present(Callback<std::string> chosen, Callback<> declined) {
    onChosen = std::move(chosen);
    onDeclined = std::move(declined);
}

void GamesSignInSheet::Accept() {
    const std::string name{Strings::Trim(nameField->Value())};
    // A blank name leaves the sheet open and calls nothing, so the sign-in goes on waiting for an
    // answer.
    if (name.empty()) return;
    // The callback is read after `Destroy`, so this relies on the component's members lasting
    // until the method returns.
    Owner().Destroy();
    onChosen(name);
}

void GamesSignInSheet::Decline() {
    Owner().Destroy();
    onDeclined();
}

LocalGamesService::LocalGamesService() {
    App::On(Phase::Input).Add(this, &LocalGamesService::TakeBackKey);
}

void LocalGamesService::TakeBackKey() {
    if (!shownSheet || !Service<Input>().KeyDown(Key::Escape)) return;
    Service<Input>().ConsumeKey(Key::Escape);
    shownSheet->Decline();
}

void LocalGamesService::Initialize(const GamesServiceConfig& given) {
    if (!Service<StandIns>().Call("Games.Initialize")) return;
    config = given;
}

void LocalGamesService::SetDebugLogging(bool on) {
    Service<StandIns>().Call("Games.SetDebugLogging", on ? "on" : "off");
}

void LocalGamesService::Activate() {
    Service<StandIns>().Call("Games.Activate");
}

GamesPlayer LocalGamesService::PlayerNamed(std::string_view name) {
    // The id comes from the trimmed, lower-case name, so " Ann " and "ann" are one player. The
    // display name keeps its case, "Ann". The id is "p" and 20 hex digits, 21 characters in all.
    const std::string key = Strings::ToLower(Strings::Trim(name));
    return {"p" + Sha256Hex(key).substr(0, kPlayerIdDigits), std::string(Strings::Trim(name)), {}};
}

void LocalGamesService::Authenticate(bool silent, Callback<bool> done) {
    Service<StandIns>().Ask("Games.SignIn", silent ? "silent" : "interactive", [this, silent, done](Outcome outcome) {
        if (outcome != Outcome::Succeed || !config) return done(false);
        // A remembered account also answers an interactive request, so the sheet appears only
        // while none is stored.
        if (std::optional<GamesPlayer> remembered = RememberedPlayer()) return Finish(std::move(remembered), done);
        // A second interactive request while the sheet is open fails at once; the first one keeps
        // the sheet and its callback.
        if (silent || shownSheet) return done(false);
        shownSheet = ShowOverGame<GamesSignInSheet>(kSheetTemplate);
        if (!shownSheet) return done(false);
        shownSheet->Present(
            [this, done](const std::string& name) {
                const GamesPlayer player = PlayerNamed(name);
                Remember(player);
                Finish(player, done);
            },
            [done] { done(false); });
    });
}

void LocalGamesService::Finish(std::optional<GamesPlayer> player, const Callback<bool>& done) {
    // The player and the code are both set before `done` runs, so the callback can read them.
    // `config` may be dereferenced because `Authenticate` has already turned away a missing one.
    signedIn = std::move(player);
    serverAuthCode = config->serverAuthCode ? Guid::Generate(Chance()).ToString() : std::string();
    done(true);
}
