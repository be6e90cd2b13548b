/*
 * Translates the player's age group and consent into the settings of the mediation service and of
 * the ad networks behind it. Both declarations send general settings first and then walk one table
 * of network flags, picking the minor or the adult column. For adults the consent is worked out
 * from the stored additional-consent text and the consent platform's status.
 */
#include "services/ads/AdPrivacy.h"

#include "device/Preferences.h"
#include "device/ads/MediationSdk.h"
#include "engine/App.h"
#include "engine/base/Random.h"
#include "engine/base/Strings.h"
#include "engine/object/AppState.h"

namespace {

/// The ad service's number in the consent platform's list of providers.
constexpr std::string_view kProviderId = "4242";

struct NetworkFlag {
    std::string_view key;
    std::string_view minor = "true";
    /// Not sent when empty.
    std::string_view adult = "false";
};

// A row with only a key sends "true" for a minor and "false" for an adult. Rows spell out their
// values where a network expects others, such as "1" and "0", or where an adult gets no flag.
constexpr NetworkFlag kNetworkFlags[] = {
    {"do_not_sell"},
    {"Aspenet_COPPA"},
    {"Aspenet_APP_Child_Directed"},
    {"Alder_TFCD"},
    {"Alder_TFUA"},
    {"Store_Family_Certified_SDKS", "true", ""},
    {"Birchnet_AgeRestrictedUser"},
    {"Cedarnet_Coppa"},
    {"Damson_IsChild"},
    {"Maplenet_Mixed_Audience"},
    {"Myrtlenet_COPPA"},
    {"Poplarnet_COPPA", "1", "0"},
    {"quillon_coppa"},
    {"Quillon_optOutAdvertisingID"},
    {"StagekitAds_coppa"},
    {"Vetchnet_coppa"},
};

// The member pointer picks the column, so both declarations share one list of keys.
void SendNetworkFlags(std::string_view NetworkFlag::*value) {
    for (const NetworkFlag& flag : kNetworkFlags) {
        if (!(flag.*value).empty()) Service<MediationSdk>().SetMetaData(flag.key, flag.*value);
    }
}

/// Whether `number` stands in `list` with no digit next to it.
bool ListsNumber(std::string list, std::string_view number) {
    const auto isNoDigit = [](char c) { return c < '0' || c > '9'; };
    std::ranges::replace_if(list, isNoDigit, ' ');
    // The added spaces let a number at either end match too: "70.4242" becomes " 70 4242 " and
    // contains " 4242 ", while "14242" does not.
    return Strings::Contains(fmt::format(" {} ", list), fmt::format(" {} ", number));
}

}  // namespace

void AdPrivacy::DeclareMinor() {
    MediationSdk& sdk = Service<MediationSdk>();
    sdk.SetMetaData("Hazelnet_ageRestricted", "true");
    sdk.SetMetaData("is_deviceid_optout", "true");
    sdk.SetMetaData("is_child_directed", "true");
    sdk.SetConsent(false);
    SendNetworkFlags(&NetworkFlag::minor);
}

void AdPrivacy::DeclareAdult() {
    MediationSdk& sdk = Service<MediationSdk>();
    sdk.SetMetaData("is_child_directed", "false");
    const auto consent = AdultConsent(Prefs().GetString("Consent_Additional"), Service<ConsentSdk>().Status());
    // For a text of unknown version no consent value is sent, neither yes nor no.
    if (consent) sdk.SetConsent(*consent);
    SendNetworkFlags(&NetworkFlag::adult);
}

std::optional<bool> AdPrivacy::AdultConsent(std::string_view additionalConsent, ConsentStatus status) {
    const std::vector<std::string> parts = Strings::Split(additionalConsent, '~');
    if (parts.size() < 2) return status != ConsentStatus::Obtained;
    // "2~70.4242~dv." splits into "2", "70.4242" and "dv."; only the second part is searched, so a
    // number after the next "~" does not count.
    if (parts[0] == "1" || parts[0] == "2") return ListsNumber(parts[1], kProviderId);
    return std::nullopt;
}

std::string AdPrivacy::RandomUserId() {
    std::string id;
    // Seven numbers of four digits each; an empty separator joins a number to the one before,
    // which makes the groups of 12 and 8.
    for (const std::string_view separator : {"", "-", "-", "", "", "-", ""}) {
        id += fmt::format("{}{}", separator, Chance().Range(1000, 10000));
    }
    return id;
}
