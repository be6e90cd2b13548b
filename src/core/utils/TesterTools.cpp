#include "core/utils/TesterTools.h"

#include "device/Preferences.h"

namespace {

/// A JSON object that counts the uses of each cheat code.
constexpr std::string_view kRedeemedCodesKey = "CEMS";
constexpr std::string_view kUnlockCode = "ñvaultkeysx";

}  // namespace

bool TesterTools::AreUnlocked() {
    return Json::ParseOrNull(Prefs().GetString(kRedeemedCodesKey)).Find(kUnlockCode) != nullptr;
}
