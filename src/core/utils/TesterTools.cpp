/*
 * Reads the counts anew on each call; without any, the answer is no.
 */
#include "core/utils/TesterTools.h"

#include "core/utils/CheatUses.h"

bool TesterTools::AreUnlocked() {
    const std::optional<CheatUses::Counts> counts = CheatUses::Read();
    return counts && CheatUses::HoldsUnlockCode(*counts);
}
