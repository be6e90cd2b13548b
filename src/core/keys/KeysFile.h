/*
 * Names the keys that code may ask for, as compile-time constants that carry a name and no value.
 * The value is fetched when a constant is converted to a string or Text() is called, so a key
 * without a value still compiles. The part of a name before the dot is the enclosing namespace;
 * constants of the global KeysFile have no such part. VarCheckerData groups names and values the
 * same way and matches names exactly, so a rename has to be made in both.
 */
#pragma once

#include <string>
#include <string_view>

/// One entry of the keys table, named "Collection.Variable". Its value is that of tables/VarCheckerData.json, unless
/// the setting "keys" has one of that name. Keys and tokens are secrets: never log or show them.
struct KeysEntry {
    std::string Text() const;
    // Implicit, so an entry can be passed where a std::string is expected. A std::string_view
    // parameter needs Text(), since the language applies at most one user-defined conversion, and
    // that view must not outlive the returned string.
    operator std::string() const { return Text(); }

    // Not owned: the constants below point at literals, which live as long as the program. An
    // entry made from a temporary string would be left dangling.
    std::string_view name;
};

namespace KeysFile {
inline constexpr KeysEntry RateURL_IOS{"RateURL_IOS"};
inline constexpr KeysEntry RateURL_Android{"RateURL_Android"};
// MakeBuiltIns has no template for this one, so UpdateJSON does not add it to an asset.
inline constexpr KeysEntry RateURL_IOS_China{"RateURL_IOS_China"};
inline constexpr KeysEntry SignInWebClientId{"SignInWebClientId"};
}  // namespace KeysFile

namespace MarrowFramework::KeysFile {
inline constexpr KeysEntry ProjectName{"MarrowFramework.ProjectName"};
inline constexpr KeysEntry DefaultShareText{"MarrowFramework.DefaultShareText"};
// MakeBuiltIns puts these four names together from "Bramwell_" and an ending, so a search for the
// whole name does not lead there.
inline constexpr KeysEntry Bramwell_IOSNormal{"MarrowFramework.Bramwell_IOSNormal"};
inline constexpr KeysEntry Bramwell_AndroidNormal{"MarrowFramework.Bramwell_AndroidNormal"};
inline constexpr KeysEntry Bramwell_IOSCoppa{"MarrowFramework.Bramwell_IOSCoppa"};
inline constexpr KeysEntry Bramwell_AndroidCoppa{"MarrowFramework.Bramwell_AndroidCoppa"};
inline constexpr KeysEntry Alder_IOS{"MarrowFramework.Alder_IOS"};
inline constexpr KeysEntry Alder_Android{"MarrowFramework.Alder_Android"};
inline constexpr KeysEntry Project_ID{"MarrowFramework.Project_ID"};
inline constexpr KeysEntry ShareURL{"MarrowFramework.ShareURL"};
inline constexpr KeysEntry IDGame{"MarrowFramework.IDGame"};
inline constexpr KeysEntry Medlar_Interstitial_AdUnit_IOS{"MarrowFramework.Medlar_Interstitial_AdUnit_IOS"};
inline constexpr KeysEntry Medlar_Banner_AdUnit_IOS{"MarrowFramework.Medlar_Banner_AdUnit_IOS"};
inline constexpr KeysEntry Medlar_Interstitial_AdUnit_Android{"MarrowFramework.Medlar_Interstitial_AdUnit_Android"};
inline constexpr KeysEntry Medlar_Banner_AdUnit_Android{"MarrowFramework.Medlar_Banner_AdUnit_Android"};
}  // namespace MarrowFramework::KeysFile

namespace Corbel::KeysFile {
inline constexpr KeysEntry CorbelURL{"Corbel.CorbelURL"};
// The global KeysFile has a constant of the same name. Inside namespace Corbel,
// `KeysFile::SignInWebClientId` means this one; the other has to be written
// `::KeysFile::SignInWebClientId`.
inline constexpr KeysEntry SignInWebClientId{"Corbel.SignInWebClientId"};
}  // namespace Corbel::KeysFile

namespace AttributionKeys::KeysFile {
inline constexpr KeysEntry Token_Android{"AttributionKeys.Token_Android"};
inline constexpr KeysEntry Token_IOS{"AttributionKeys.Token_IOS"};
inline constexpr KeysEntry AdPlacement_Android{"AttributionKeys.AdPlacement_Android"};
inline constexpr KeysEntry AdPlacement_IOS{"AttributionKeys.AdPlacement_IOS"};
inline constexpr KeysEntry Level_Android{"AttributionKeys.Level_Android"};
inline constexpr KeysEntry Level_IOS{"AttributionKeys.Level_IOS"};
inline constexpr KeysEntry Offerwall_AD_Android{"AttributionKeys.Offerwall_AD_Android"};
inline constexpr KeysEntry Offerwall_AD_IOS{"AttributionKeys.Offerwall_AD_IOS"};
inline constexpr KeysEntry Rewarded_AD_Android{"AttributionKeys.Rewarded_AD_Android"};
inline constexpr KeysEntry Rewarded_AD_IOS{"AttributionKeys.Rewarded_AD_IOS"};
inline constexpr KeysEntry FTUE_Android{"AttributionKeys.FTUE_Android"};
inline constexpr KeysEntry FTUE_IOS{"AttributionKeys.FTUE_IOS"};
inline constexpr KeysEntry Tutorial_Completed_Android{"AttributionKeys.Tutorial_Completed_Android"};
inline constexpr KeysEntry Tutorial_Completed_IOS{"AttributionKeys.Tutorial_Completed_IOS"};
inline constexpr KeysEntry Interstitial_Android{"AttributionKeys.Interstitial_Android"};
inline constexpr KeysEntry Interstitial_IOS{"AttributionKeys.Interstitial_IOS"};
inline constexpr KeysEntry Ad_Revenue_Android{"AttributionKeys.Ad_Revenue_Android"};
inline constexpr KeysEntry Ad_Revenue_IOS{"AttributionKeys.Ad_Revenue_IOS"};
// The session entries are not among the events of MakeBuiltIns, so UpdateJSON does not supply
// them.
inline constexpr KeysEntry SessionSecond_Android{"AttributionKeys.SessionSecond_Android"};
inline constexpr KeysEntry SessionSecond_IOS{"AttributionKeys.SessionSecond_IOS"};
inline constexpr KeysEntry SessionFourth_Android{"AttributionKeys.SessionFourth_Android"};
inline constexpr KeysEntry SessionFourth_IOS{"AttributionKeys.SessionFourth_IOS"};
inline constexpr KeysEntry SessionEight_Android{"AttributionKeys.SessionEight_Android"};
inline constexpr KeysEntry SessionEight_IOS{"AttributionKeys.SessionEight_IOS"};
}  // namespace AttributionKeys::KeysFile

namespace Languages::KeysFile {
// No built-in collection has this prefix, so the whole group has to be entered as the game's own
// variables.
inline constexpr KeysEntry MainFont{"Languages.MainFont"};
inline constexpr KeysEntry Russian{"Languages.Russian"};
inline constexpr KeysEntry Chinesse{"Languages.Chinesse"};
inline constexpr KeysEntry Korean{"Languages.Korean"};
inline constexpr KeysEntry Thai{"Languages.Thai"};
inline constexpr KeysEntry Japan{"Languages.Japan"};
}  // namespace Languages::KeysFile
