#pragma once

#include <optional>
#include <string_view>

#include "device/ConsentSdk.h"

/// What the ad service is told about the player before any ad is asked for.
namespace AdPrivacy {

/// Flags the player as a child to every ad network, and refuses consent.
void DeclareMinor();
void DeclareAdult();

/// Whether an adult has consented, by the consent platform's additional-consent text ("2~70.4242~dv.") and, lacking
/// that, its status. Nothing for a version of the text that is not known.
std::optional<bool> AdultConsent(std::string_view additionalConsent, ConsentStatus status);

/// Groups of 4, 4, 12 and 8 digits.
std::string RandomUserId();

}  // namespace AdPrivacy
