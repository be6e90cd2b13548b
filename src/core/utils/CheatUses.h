#pragma once

#include <map>
#include <optional>
#include <string>

/// How often each cheat code has been redeemed on this device, kept in the preference "CEMS" as a JSON object of code
/// to count.
namespace CheatUses {

inline constexpr std::string_view kKey = "CEMS";

using Counts = std::map<std::string, int>;

/// Empty counts when nothing is stored; nothing, after an error line, when the stored text is no such object. A count
/// that is no whole number makes the whole text unreadable.
std::optional<Counts> Read();
/// The code that unlocks the tester tools: the setting "cheatsUnlockCode".
const std::string& UnlockCode();
bool HoldsUnlockCode(const Counts& counts);
/// Stores the counts. Before it replaces a text that does not read, that text is kept under "CEMS_Unreadable".
void Write(const Counts& counts);

}  // namespace CheatUses
