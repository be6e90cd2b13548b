/*
 * Keeps a constant table of four apps and looks rows up in it, by enum value or by the running
 * game's product name. Lookups scan the rows in order and hand out copies, while the span views
 * the table itself. An app's name is not stored in its row: it is the text of its enumerator, so
 * renaming an enumerator changes what the name lookups return and match.
 */
#include "promo/crosspromo/InstalledApps.h"

#include <algorithm>
#include <array>

#include "core/keys/KeysFile.h"
#include "engine/base/Strings.h"
#include "engine/object/EnumNames.h"

InstalledAppData::InstalledAppData(std::string androidId, std::string iosId, InstalledAppEnum app)
    : androidBundleId(std::move(androidId)), iosBundleId(std::move(iosId)), appEnumName(app) {}

std::string InstalledAppData::iOSString() const {
    return EnumName(appEnumName);
}

namespace InstalledApps {

namespace {

// Wendlecroft came out before the studio settled on one spelling of its name, so its two ids differ.
const std::array<InstalledAppData, 4> kDefinitions{
    InstalledAppData{"com.marrowick.kelpnook", "com.marrowick.kelpnook", InstalledAppEnum::kelpnook},
    InstalledAppData{"com.marrowick.fernwhistle", "com.marrowick.fernwhistle", InstalledAppEnum::fernwhistle},
    InstalledAppData{"com.marrowick.glimmerhut", "com.marrowick.glimmerhut", InstalledAppEnum::glimmerhut},
    InstalledAppData{"com.marrowick_games.wendlecroft", "com.MarrowickGames.Wendlecroft",
                     InstalledAppEnum::wendlecroft},
};

}  // namespace

std::span<const InstalledAppData> AppsData() {
    return kDefinitions;
}

std::optional<InstalledAppData> GetAppData(InstalledAppEnum appEnum) {
    const auto found = std::ranges::find(kDefinitions, appEnum, &InstalledAppData::appEnumName);
    if (found == kDefinitions.end()) return std::nullopt;
    return *found;
}

// The result is the enumerator's text, not either store id; a value without a row gives empty
// text.
std::string GetAppBundle(InstalledAppEnum appEnum) {
    return GetAppData(appEnum) ? EnumName(appEnum) : std::string{};
}

std::optional<InstalledAppData> GetCurrentAppData() {
    // Lower case and no blanks make a product name such as "Kelp Nook" match the row "kelpnook".
    // Other marks stay, so a hyphen in the product name would prevent the match.
    std::string product = Strings::ToLower(MarrowFramework::KeysFile::ProjectName.Text());
    std::erase(product, ' ');
    for (const InstalledAppData& app : kDefinitions) {
        if (Strings::ToLower(app.iOSString()) == product) return app;
    }
    return std::nullopt;
}

}  // namespace InstalledApps
