#pragma once

#include "engine/object/AppState.h"
#include "engine/scene/Component.h"
#include "promo/codes/RewardResponse.h"

class Button;
class TextField;
struct WebRequest;

/// A promo-code field with its accept button. A code is first claimed from the studio's reward service; when the
/// reply grants nothing, it is redeemed as a server cheat at the cheats server. The results reach every live
/// controller through `OnSuccessCheat` and `OnFailCheat`.
///
/// The reward service's address is the setting "rewardsServer"; while it is empty, no claim can be made.
class HttpPasswordRequest : public Component {
public:
    static void Describe(Schema<HttpPasswordRequest>& s);

    /// An accepted claim, with the code that was claimed.
    static inline PerApp<OnRewardResponse> OnSuccessCheat;
    /// A claim or a redeem that failed. It never carries a reply.
    static inline PerApp<Event<const RewardResponse*>> OnFailCheat;

    /// The claim endpoint, "/api/claimV2/" under the setting "rewardsServer"; empty while that is not set.
    static std::string RewardsURL();

    /// The text of `inputField`, else of `inputFieldUI`, else empty.
    std::string inputText() const;
    /// Writes into every field that is present.
    void SetInputText(const std::string& text);

    void OnCreate() override;
    void OnButtonClick();

    /// The code and the parameter of a typed text: a leading run of letters (ñ too), digits, "-", "_" and "@", then
    /// white space and the rest of the line. A text of another shape is all code, without a parameter.
    struct Split {
        std::string code;
        std::optional<std::string> parameter;
    };
    static Split SplitCode(std::string_view text);

    /// Claims the code of `text`, in lower case.
    static void RedeemCheat(const std::string& text);
    static void CallSafeCodeCheat(const std::string& cheat, const std::string& parameters);
    /// The fallback: the cheat at the cheats server. A failed redeem raises `OnFailCheat`.
    static void CallMarrowCheat(const std::string& cheat, const std::string& parameters);
    static void OnSuccess(const WebRequest& request, const std::string& cheat, const std::string& parameters);

protected:
    /// Whether this field has a claim of that code in flight; the oldest claim when `code` is empty.
    bool TakeClaim(const std::string& code);

    Ref<Button> acceptButton;
    Ref<TextField> inputField;
    Ref<TextField> inputFieldUI;
    /// Raised by nobody; listeners may be wired to them.
    WiredEvent<RewardResponse> OnRequestSuccess;
    WiredEvent<> OnRequestError;

private:
    /// The lower-cased codes this field has claimed and that have had no answer yet, oldest first.
    std::vector<std::string> claims;
};
