#pragma once

#include "device/games/GamesService.h"
#include "engine/scene/Component.h"

class TextField;

/// The stand-in's sign-in sheet: the player gives the name of their game account.
class GamesSignInSheet final : public Component {
public:
    static void Describe(Schema<GamesSignInSheet>& s);

    void Present(Callback<std::string> chosen, Callback<> declined);
    /// Also the back key's answer.
    void Decline();

private:
    void Accept();

    Ref<TextField> nameField;
    Callback<std::string> onChosen;
    Callback<> onDeclined;
};

/// The platform's game account, played locally. The interactive sign-in shows `Device/GamesSignIn`, which asks for a
/// name; the same name is the same player on any device. The account is remembered in "games-account.json" in the
/// data folder, so that a silent sign-in succeeds on later launches. The calls are "Games.Initialize" and
/// "Games.SignIn" (with "silent" or "interactive").
class LocalGamesService final : public GamesService {
public:
    LocalGamesService();

    void Initialize(const GamesServiceConfig& config) override;
    void SetDebugLogging(bool on) override;
    void Activate() override;

    bool IsAuthenticated() const override { return signedIn.has_value(); }
    void Authenticate(bool silent, Callback<bool> done) override;
    void Authenticate(Callback<bool> done) override { Authenticate(false, std::move(done)); }
    std::optional<GamesPlayer> LocalPlayer() const override { return signedIn; }
    std::string ServerAuthCode() const override { return serverAuthCode; }

    /// The player that a name stands for.
    static GamesPlayer PlayerNamed(std::string_view name);

private:
    void Finish(std::optional<GamesPlayer> player, const Callback<bool>& done);
    /// The back key declines the sheet, and reaches nothing behind it.
    void TakeBackKey();

    std::optional<GamesServiceConfig> config;
    std::optional<GamesPlayer> signedIn;
    std::string serverAuthCode;
    Ref<GamesSignInSheet> shownSheet;
};
