/*
 * Helpers for the account code: an address check made by hand from small character tests, two
 * questions about the player that depend on CCPA, a network check, and the making of nonces.
 * IsValidEmail splits the address and gives each half to the tests above it. Nothing is kept
 * between calls.
 */
#include "services/auth/CloudUtils.h"

#include <array>
#include <stdexcept>

#include "core/privacy/CCPA.h"
#include "device/DeviceFacts.h"
#include "device/Preferences.h"
#include "engine/base/Digest.h"
#include "engine/base/Log.h"
#include "engine/object/AppState.h"

namespace {

// Ten digits, 25 capitals (there is no W), 26 small letters and three signs make 64. This length
// is also the bound for accepted bytes in GenerateRandomString.
constexpr std::string_view kNonceCharacters = "0123456789ABCDEFGHIJKLMNOPQRSTUVXYZabcdefghijklmnopqrstuvwxyz-._";
constexpr std::size_t kBytesPerDraw = 16;

bool IsAtomCharacter(char c) {
    const bool alphanumeric = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
    return alphanumeric || std::string_view("!#$%&'*+/=?^_`{|}~-").find(c) != std::string_view::npos;
}

/// Atoms joined by single dots, as both halves of an address may be.
bool IsDotAtom(std::string_view text) {
    if (text.empty() || text.front() == '.' || text.back() == '.') return false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // Reading text[i + 1] stays in range because a dot at the end was refused above. In "a..b"
        // the dot at index 1 finds another at index 2 and fails.
        if (text[i] == '.' ? text[i + 1] == '.' : !IsAtomCharacter(text[i])) return false;
    }
    return true;
}

/// A local part in quotes: printable characters, with a quote or a backslash escaped.
bool IsQuotedString(std::string_view text) {
    if (text.size() < 2 || text.front() != '"' || text.back() != '"') return false;
    for (std::size_t i = 1; i + 1 < text.size(); ++i) {
        const char c = text[i];
        if (c < ' ' || c > '~') return false;
        // Steps over the escaped character, which must not be the closing quote: a text of a
        // quote, a, a backslash and a quote fails, as its last quote is used up by the escape.
        if (c == '\\' && ++i + 1 >= text.size()) return false;
        if (c == '"') return false;
    }
    return true;
}

bool IsDomainLiteral(std::string_view text) {
    if (text.size() < 3 || text.front() != '[' || text.back() != ']') return false;
    return text.substr(1, text.size() - 2).find_first_of("[]\\ ") == std::string_view::npos;
}

}  // namespace

namespace CloudUtils {

bool IsValidEmail(std::string_view text) {
    // The last @ splits the address, because a quoted local part may hold one itself: "a@b"@c.d
    // has the domain c.d. The domain needs no dot, so a@b passes.
    const std::size_t at = text.rfind('@');
    if (at == std::string_view::npos) return false;
    const std::string_view local = text.substr(0, at);
    const std::string_view domain = text.substr(at + 1);
    return (IsDotAtom(local) || IsQuotedString(local)) && (IsDotAtom(domain) || IsDomainLiteral(domain));
}

bool InternetAvailable() {
    return Service<DeviceFacts>().networkReachable;
}

bool IsUserAdult() {
    return !CCPA::isMinor();
}

bool IsUserAlreadyLogged() {
    // Only the presence of the key counts, not its value. A minor is refused even when the key is
    // there.
    if (CCPA::isMinor() || !Prefs().HasKey(kAlreadyLoggedKey)) return false;
    Log::Info("User is Logged");
    return true;
}

std::string GenerateSHA256NonceFromRawNonce(std::string_view rawNonce) {
    return Sha256Hex(rawNonce);
}

std::string GenerateRandomString(int length) {
    if (length < 1) throw std::invalid_argument("Expected nonce to have positive length");
    std::string result;
    result.reserve(static_cast<std::size_t>(length));
    // A byte of 64 or more is skipped rather than folded, so that every character is equally likely.
    while (result.size() < static_cast<std::size_t>(length)) {
        std::array<std::uint8_t, kBytesPerDraw> bytes{};
        FillWithSecureRandomBytes(bytes);
        for (const std::uint8_t byte : bytes) {
            if (result.size() == static_cast<std::size_t>(length)) break;
            // On average 64 of 256 byte values are kept, so a draw of 16 bytes yields about four
            // characters and the outer loop usually runs several times.
            if (byte < kNonceCharacters.size()) result += kNonceCharacters[byte];
        }
    }
    return result;
}

}  // namespace CloudUtils
