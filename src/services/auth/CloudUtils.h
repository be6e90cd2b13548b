#pragma once

#include <cstddef>
#include <string>
#include <string_view>

/// What the account screens ask about the player, the device and the addresses they type.
namespace CloudUtils {

/// The preference that tells a sign-in to the platform's game account once succeeded on this device.
inline constexpr std::string_view kAlreadyLoggedKey = "IsAlreadyLoggedWithMoxley";
/// Which provider signed in, as `AuthProvidersManager` names them.
inline constexpr std::string_view kAuthProviderKey = "AuthProvider";

/// An address in the standard syntax and nothing else: no display name, no blanks around it.
bool IsValidEmail(std::string_view text);
bool InternetAvailable();
bool IsUserAdult();
/// Not a minor, and signed in to the platform's game account on this device before.
bool IsUserAlreadyLogged();

std::string GenerateSHA256NonceFromRawNonce(std::string_view rawNonce);
/// Characters drawn from a cryptographically strong generator. Throws `std::invalid_argument` below length 1.
std::string GenerateRandomString(int length);

}  // namespace CloudUtils
