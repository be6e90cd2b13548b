#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

/// The SHA-256 digest of the bytes, as 64 lower-case hexadecimal digits.
std::string Sha256Hex(std::string_view bytes);

/// Fills the span from the system's cryptographically strong generator. Unlike `Chance()`, this is never seeded: use
/// it only for secrets, never for what a run must repeat. Throws when the system cannot supply the bytes.
void FillWithSecureRandomBytes(std::span<std::uint8_t> bytes);
