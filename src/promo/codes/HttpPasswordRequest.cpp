/*
 * Takes a typed promo code to the reward service, or else to the cheats server, and reports the
 * outcome through app-wide events. `OnButtonClick` notes the code in `claims`, `RedeemCheat`
 * splits and lower-cases the text, and `CallSafeCodeCheat` posts the code. `OnSuccess` raises
 * `OnSuccessCheat` for a reply with bundles and turns to `CallMarrowCheat` when the reply grants
 * nothing. From `RedeemCheat` on the methods are static, so an answer is not tied to the field
 * that asked; `TakeClaim` lets a field find out whether a code was its own.
 */
#include "promo/codes/HttpPasswordRequest.h"

#include <algorithm>

#include "cheats/server/CheatsManager.h"
#include "device/DeviceFacts.h"
#include "device/Settings.h"
#include "engine/base/Json.h"
#include "engine/base/Log.h"
#include "engine/base/Strings.h"
#include "engine/net/Http.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/TextField.h"
#include "services/http/HttpRequestCore.h"

namespace {

/// The letters, digits and signs that a code is made of, with its parameter after white space.
bool IsCodeCharacter(char32_t c) {
    // Compared as whole code points, because ñ takes more than one byte in UTF-8.
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '_' ||
           c == '@' || c == U'ñ' || c == U'Ñ';
}

bool IsWhiteSpace(char32_t c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f' || c == 0xA0;
}

}  // namespace

void HttpPasswordRequest::Describe(Schema<HttpPasswordRequest>& s) {
    s.Field("acceptButton", &HttpPasswordRequest::acceptButton);
    s.Field("inputField", &HttpPasswordRequest::inputField);
    s.Field("inputFieldUI", &HttpPasswordRequest::inputFieldUI);
    s.Field("OnRequestSuccess", &HttpPasswordRequest::OnRequestSuccess);
    s.Field("OnRequestError", &HttpPasswordRequest::OnRequestError);
    s.Action("OnButtonClick", &HttpPasswordRequest::OnButtonClick);
}

std::string HttpPasswordRequest::RewardsURL() {
    const std::string& server = Service<Settings>().Text("rewardsServer");
    // Empty, not a bare path, so that `CallSafeCodeCheat` can tell that no service is set.
    return server.empty() ? std::string() : server + "/api/claimV2/";
}

std::string HttpPasswordRequest::inputText() const {
    if (inputField) return inputField->Value();
    if (inputFieldUI) return inputFieldUI->Value();
    return {};
}

void HttpPasswordRequest::SetInputText(const std::string& text) {
    if (inputField) inputField->SetValue(text);
    if (inputFieldUI) inputFieldUI->SetValue(text);
}

void HttpPasswordRequest::OnCreate() {
    if (acceptButton) acceptButton->onClick.Add(this, &HttpPasswordRequest::OnButtonClick);
}

void HttpPasswordRequest::OnButtonClick() {
    // Tested before the claim is noted: without the HTTP service no request goes out, and the
    // entry would wait for an answer that never comes.
    if (!HttpRequestCore::Instance()) return;
    const std::string text = inputText();
    if (text.empty()) return;
    // Split and lower-cased just as `RedeemCheat` does it, so that the entry equals the code that
    // a reply is raised with.
    claims.push_back(Strings::ToLower(SplitCode(text).code));
    RedeemCheat(text);
}

bool HttpPasswordRequest::TakeClaim(const std::string& code) {
    // With "abc" and "xyz" in flight, the code "xyz" leaves "abc", and an empty code takes "abc".
    // One entry goes per call, so a code claimed twice can be taken twice.
    const auto found = code.empty() ? claims.begin() : std::ranges::find(claims, code);
    if (found == claims.end()) return false;
    claims.erase(found);
    return true;
}

HttpPasswordRequest::Split HttpPasswordRequest::SplitCode(std::string_view text) {
    std::string_view rest = text;
    // `rest` moves on only past accepted characters, while `afterCode` stays where the code ended.
    // "ABC-1  50" gives the code "ABC-1" and the parameter "50".
    std::string_view afterCode = rest;
    while (!rest.empty()) {
        std::string_view next = rest;
        if (!IsCodeCharacter(Strings::TakeCodePoint(next))) break;
        rest = afterCode = next;
    }
    const std::string_view code = text.substr(0, text.size() - afterCode.size());
    bool spaced = false;
    while (!rest.empty()) {
        std::string_view next = rest;
        if (!IsWhiteSpace(Strings::TakeCodePoint(next))) break;
        rest = next;
        spaced = true;
    }
    // In "AB!C 50" the run stops at "!", which is no white space, so the whole text is the code.
    // "ABC " does have white space, so its parameter is present but empty.
    if (!spaced) return {std::string(text), std::nullopt};
    // The parameter is the rest of that line.
    return {std::string(code), std::string(rest.substr(0, rest.find('\n')))};
}

void HttpPasswordRequest::RedeemCheat(const std::string& text) {
    const Split split = SplitCode(text);
    std::string parameters;
    if (split.parameter) CheatsManager::CleanParameters(*split.parameter, parameters);
    CallSafeCodeCheat(Strings::ToLower(split.code), parameters);
}

void HttpPasswordRequest::CallSafeCodeCheat(const std::string& cheat, const std::string& parameters) {
    const Ref<HttpRequestCore> http = HttpRequestCore::Instance();
    if (!http) return;
    const std::string url = RewardsURL();
    if (url.empty()) {
        Log::Warning("No reward service is set: the code goes to the cheats server");
        return CallMarrowCheat(cheat, parameters);
    }
    const std::string code = Strings::ToLower(cheat);
    // The reply can come after this call has returned, so the lambda holds its own copies of both
    // strings.
    http->HTTPPOST(
        url, HttpFields{{"uuid", Service<DeviceFacts>().uniqueIdentifier}, {"reward", Strings::PercentEncode(code)}},
        [code, parameters](const WebRequest& request) { OnSuccess(request, code, parameters); });
}

void HttpPasswordRequest::CallMarrowCheat(const std::string& cheat, const std::string& parameters) {
    CheatsManager::RequestRedeem(Strings::ToLower(cheat), parameters, [] { OnFailCheat->Raise(nullptr); });
}

void HttpPasswordRequest::OnSuccess(const WebRequest& request, const std::string& cheat,
                                    const std::string& parameters) {
    // A reply that never came whole is a failed claim, as is a refusal.
    if (!request.Succeeded()) {
        Log::Error("The claim of a promo code failed: {}", request.error);
        // Unlike a reply that grants nothing, a failed request does not go on to the cheats
        // server.
        return OnFailCheat->Raise(nullptr);
    }
    std::optional<RewardResponse> response;
    try {
        response = RewardResponseParser::ParseData(request.body);
    } catch (const JsonError& error) {
        Log::Error("{}", error.what());
        Log::Error("{}", request.body);
        return;
    }
    if (!response) {
        Log::Error("Cheats server response invalid");
        Log::Error("{}", request.body);
        return CallMarrowCheat(cheat, parameters);
    }
    // An empty list grants as little as none.
    if (response->bundles.empty()) return CallMarrowCheat(cheat, parameters);
    Log::Info("Success");
    // Set before the event is raised, in the lower-case form in which `claims` holds the codes.
    response->claimed = cheat;
    OnSuccessCheat->Raise(*response);
}
