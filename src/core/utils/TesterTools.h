#pragma once

namespace TesterTools {

/// Whether the code that opens the tester tools has been redeemed on this device. The tester keys work only then.
/// It parses a preference, so ask once a key has been pressed, not every frame.
bool AreUnlocked();

}  // namespace TesterTools
