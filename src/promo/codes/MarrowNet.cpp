/*
 * Runs the older promo-code field, from the typed text to the reply shown in its place.
 * `MarrowNetInputField` deals with secret words and refused codes on the spot and hands other
 * texts to the `MarrowNetActions` that holds the `first` slot, which posts them to the older
 * reward service. `NetState` turns the reply into a `Reward` and raises it as an app-wide event,
 * and the listening fields then write the result over the typed text.
 */
#include "promo/codes/MarrowNet.h"

#include <algorithm>
#include <array>

#include "device/Settings.h"
#include "engine/App.h"
#include "engine/assets/ContentName.h"
#include "engine/base/Json.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/base/Strings.h"
#include "engine/net/Http.h"
#include "engine/object/Codec.h"
#include "engine/text/localization/Localization.h"
#include "engine/widgets/TextField.h"
#include "promo/crosspromo/gameslist/MarrowCrossActions.h"
#include "services/analytics/MWAnalyticsAdapter.h"
#include "services/http/HttpRequestCore.h"

namespace {

const ContentName kWrongGame{"string", "PromoCode_WrongGame"};
const ContentName kCheater{"string", "PromoCode_Cheater"};

/// Testers' codes that the older field refuses, exactly as written.
constexpr std::array<std::string_view, 6> kCheaterCodes{"HandMeEVERY",        "RefillPrimeOffers",   "RefillHallSale",
                                                        "RefillSupremeOffer", "RefillExtraAppsSale", "PlayPromoX"};

/// Seven numbers of four digits, as "1234-1234-123412341234-12341234".
std::string MadeUpDevice() {
    std::array<std::string, 7> parts;
    // The upper bound is left out, so each part lies between 1000 and 9999 and needs no leading
    // zeros.
    for (std::string& part : parts) part = std::to_string(Chance().Range(1000, 10000));
    // The parts join into groups of 4, 4, 12 and 8 digits.
    return parts[0] + "-" + parts[1] + "-" + parts[2] + parts[3] + parts[4] + "-" + parts[5] + parts[6];
}

}  // namespace

void SecretPassword::Describe(Schema<SecretPassword>& s) {
    s.Field("secret", &SecretPassword::secret);
    s.Field("roomID", &SecretPassword::roomID);
    s.Field("secretID", &SecretPassword::secretID);
    s.Field("itemIDs", &SecretPassword::itemIDs);
    s.Field("answer", &SecretPassword::answer);
}

void RewardBundle::Describe(Schema<RewardBundle>& s) {
    s.Field("reward_type", &RewardBundle::reward_type);
    s.Field("quantity", &RewardBundle::quantity);
}

void Reward::Describe(Schema<Reward>& s) {
    s.Field("slug", &Reward::slug);
    s.Field("game", &Reward::game);
    s.Field("token", &Reward::token);
    s.Field("status", &Reward::status);
    s.Field("created", &Reward::created);
    s.Field("reply", &Reward::reply);
    s.Field("bundles", &Reward::bundles);
}

std::string NetState::REWARD_URL() {
    const std::string& server = Service<Settings>().Text("olderRewardsServer");
    // A path without a server would pass for an address, so an unset server gives an empty text,
    // which `CallPromoCode` tests for.
    return server.empty() ? std::string() : server + "/api/claim-reward";
}

void NetState::SuccesfullCall(const std::string& response) {
    Log::Info("WWW Succes: {}", response);
    Reward reward;
    try {
        const Json json = Json::Parse(response);
        // Valid JSON such as `[]` is still no reward; throwing here sends it the same way as text
        // that cannot be parsed.
        if (!json.IsObject()) throw JsonError("the reply is no object");
        reward = FromJson<Reward>(json);
    } catch (const JsonError& error) {
        return Log::Error("The older reward service's reply cannot be read: {}", error.what());
    }
    // Raised outside the `try`, so that a `JsonError` thrown by a listener is not taken for an
    // unreadable reply.
    SuccesfullPromoEvent->Raise(reward);
}

void NetState::FailedCall(const std::string& error) {
    Log::Warning("WWW Error: {}", error);
    FailedPromoEvent->Raise(error);
}

std::string NetState::SlugKey(std::string_view s) {
    // "Red Barn 2" becomes "redbarn2". Spaces alone are taken out; tabs and hyphens stay.
    std::string key = Strings::ToLower(s);
    std::erase(key, ' ');
    return key;
}

// It has no field that data sets.
void MarrowNetActions::Describe(Schema<MarrowNetActions>&) {}

void MarrowNetActions::OnCreate() {
    // The first object created keeps the slot, and later ones do not replace it.
    if (!*first) *first = Ref<MarrowNetActions>(this);
}

void MarrowNetActions::OnDestroyed() {
    // Only the holder empties the slot, so the end of another object does not take away the one in
    // use.
    if (first->Get() == this) *first = {};
}

void MarrowNetActions::CallPromoCode(const std::string& promoCode) {
    if (promoCode.empty()) return;
    // The request names the game, so without a game name nothing is sent.
    const Ref<MarrowCrossActions> games = MarrowCrossActions::instance();
    const std::string gameName = games ? games->GameName() : std::string();
    if (gameName.empty()) return;
    const Ref<HttpRequestCore> http = HttpRequestCore::Instance();
    if (!http) return;
    const std::string url = NetState::REWARD_URL();
    if (url.empty()) return Log::Warning("No older reward service is set: the promo code is not sent");
    // The code goes out in the letter case in which it was typed, unlike the lower-cased codes of
    // `HttpPasswordRequest`.
    http->HTTPPOST(url, HttpFields{{"uuid", MadeUpDevice()}, {"reward", promoCode}, {"gameName", gameName}},
                   [](const WebRequest& request) { OnReply(request); });
}

void MarrowNetActions::OnReply(const WebRequest& request) {
    // These two results end here. With any other, the body goes on to `SuccesfullCall`, which
    // turns away whatever is not a JSON object.
    if (request.result == WebRequest::Result::ConnectionError || request.result == WebRequest::Result::ProtocolError) {
        return Log::Warning("The older reward service did not answer: {}", request.error);
    }
    NetState::SuccesfullCall(request.body);
}

void MarrowNetInputField::Describe(Schema<MarrowNetInputField>& s) {
    s.Field("secretKeys", &MarrowNetInputField::secretKeys);
    s.Field("inputField", &MarrowNetInputField::inputField);
    s.Action("CallPromoCode", &MarrowNetInputField::CallPromoCode);
}

void MarrowNetInputField::OnCreate() {
    // A field wired in the data comes first; the text field on the same object is only the
    // fallback.
    if (!inputField) inputField = GetComponent<TextField>();
    // Both events are app-wide, so a reply shows in every listening field, whichever one sent the
    // code.
    ListenWhileAlive(*NetState::SuccesfullPromoEvent, &MarrowNetInputField::OnSuccess);
    ListenWhileAlive(*NetState::FailedPromoEvent, &MarrowNetInputField::OnFailed);
}

void MarrowNetInputField::OnShown() {
    // The field also displays replies, so it is cleared lest an old reply be sent as a code.
    Show({});
}

void MarrowNetInputField::Show(const std::string& text) {
    if (inputField) inputField->SetValue(text);
}

void MarrowNetInputField::CallPromoCode() {
    const Ref<MarrowNetActions> actions = MarrowNetActions::instance();
    if (!actions) return;
    const std::string text = inputField ? inputField->Value() : std::string();
    const auto isSecret = [&](const SecretPassword& key) { return Strings::EqualsIgnoreCase(key.secret, text); };
    // Secret words are tested first and in any letter case: "Owl" also matches "oWL". The test for
    // an empty text keeps an entry with no secret set from matching an empty field. A match is
    // only reported to analytics and never reaches the reward service.
    if (!text.empty() && std::ranges::any_of(secretKeys, isSecret)) {
        MWAnalyticsAdapter::SendEvent("Secret:_" + text);
        return;
    }
    if (std::ranges::find(kCheaterCodes, text) != kCheaterCodes.end()) {
        MWAnalyticsAdapter::SendEvent("Cheater", {{"Code", text}});
        return Show(Localized(kCheater));
    }
    // An empty text gets this far too, and `MarrowNetActions::CallPromoCode` drops it.
    actions->CallPromoCode(text);
}

void MarrowNetInputField::OnSuccess(const Reward& reward) {
    Log::Info("Reward: {}", reward.game);
    // The service's own reply is shown only when the reward names this game exactly; otherwise the
    // player reads the wrong-game text.
    Show(reward.game == kGame ? reward.reply : Localized(kWrongGame));
}

void MarrowNetInputField::OnFailed(const std::string&) {
    // The error text is left out here, since `FailedCall` logs it before raising the event.
    Show("u.u");
}
