/*
 * Makes the localization types known to a registry, and gives it checks for the names of strings
 * and languages.
 */
#include "engine/text/localization/RegisterStrings.h"

#include "engine/assets/Registry.h"
#include "engine/text/localization/FontMaterialPack.h"
#include "engine/text/localization/LocalizedText.h"

void RegisterStrings(Registry& registry) {
    registry.Add<StringTables, FontMaterialPack, LocalizedText>();
    // The lambdas reach for `Localization` only when called, so registering does not need the
    // tables.
    registry.AddNameKind("string", {[](std::string_view key) { return Localization::Get().KeyExist(key); },
                                    [] { return Localization::Get().Index().Keys(); }});
    registry.AddNameKind("language",
                         {[](std::string_view code) { return Localization::Get().LanguageIndexOf(code).has_value(); }});
}
