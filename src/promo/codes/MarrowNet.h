#pragma once

#include <string>
#include <vector>

#include "engine/object/AppState.h"
#include "engine/object/Event.h"
#include "engine/scene/Component.h"

class TextField;
struct WebRequest;

/// A code that unlocks something in a room instead of paying.
struct SecretPassword {
    static void Describe(Schema<SecretPassword>& s);

    std::string secret;
    int roomID = 0;
    int secretID = 0;
    std::vector<int> itemIDs;
    std::string answer;
};

/// What a reward of the older reward service holds.
struct RewardBundle {
    static void Describe(Schema<RewardBundle>& s);

    std::string reward_type;
    int quantity = 0;
};

/// The older reward service's answer to a claim.
struct Reward {
    static void Describe(Schema<Reward>& s);

    std::string slug;
    std::string game;
    std::string token;
    std::string status;
    std::string created;
    std::string reply;
    std::vector<RewardBundle> bundles;
};

/// The older reward service: its address and the events of its replies.
class NetState {
public:
    static inline PerApp<Event<const Reward&>> SuccesfullPromoEvent;
    static inline PerApp<Event<const std::string&>> FailedPromoEvent;

    /// "/api/claim-reward" under the setting "olderRewardsServer"; empty while that is not set.
    static std::string REWARD_URL();

    /// Reads the reply as a `Reward` and announces it; a reply that is no reward is logged and dropped.
    static void SuccesfullCall(const std::string& response);
    static void FailedCall(const std::string& error);
    /// Lower case, with every space removed.
    static std::string SlugKey(std::string_view s);
};

/// Sends a promo code to the older reward service, in the name of a device it makes up each time. The first one made
/// serves everyone.
class MarrowNetActions : public Component {
public:
    static void Describe(Schema<MarrowNetActions>& s);
    static Ref<MarrowNetActions> instance() { return *first; }

    void OnCreate() override;
    void OnDestroyed() override;

    /// Sends nothing for an empty code, without this game's name (the older games list's), or without HTTP.
    void CallPromoCode(const std::string& promoCode);

private:
    static void OnReply(const WebRequest& request);

    static inline PerApp<Ref<MarrowNetActions>> first;
};

/// The older promo field. Secret codes and testers' codes are answered here; any other code goes to the older reward
/// service, whose reply only shows in the field: nothing is paid.
class MarrowNetInputField : public Component {
public:
    static void Describe(Schema<MarrowNetInputField>& s);

    /// The game whose codes this field accepts.
    static constexpr std::string_view kGame = "Skulkpaw";

    void OnCreate() override;
    void OnShown() override;

    void CallPromoCode();

private:
    void OnSuccess(const Reward& reward);
    void OnFailed(const std::string& error);
    void Show(const std::string& text);

    std::vector<SecretPassword> secretKeys;
    /// The field on its own object when unset.
    Ref<TextField> inputField;
};
