/*
 * Picks one of the component's own translations by the device's language, once, at creation, and
 * writes it to a text widget. The game's name goes in first, then the replacements of the list.
 * `LoadGameName` is a free function because the startup of the localization uses it too.
 */
#include "ui/localization/LocalizationString.h"

#include "core/startup/BasicSetupData.h"
#include "device/DeviceFacts.h"
#include "engine/assets/AssetStore.h"
#include "engine/assets/ContentName.h"
#include "engine/base/Strings.h"
#include "engine/widgets/Text.h"

namespace {

const ContentName kGameNameData{"asset", "BasicPackage/GameNameData"};
constexpr std::string_view kGameNameMarker = "{GameName}";

}  // namespace

void LocalizationString::LocalizationData::Describe(Schema<LocalizationData>& s) {
    s.Field("lang", &LocalizationData::lang);
    s.Field("textValue", &LocalizationData::textValue);
}

void LocalizationString::ReplaceString::Describe(Schema<ReplaceString>& s) {
    s.Field("before", &ReplaceString::before).Required();
    s.Field("after", &ReplaceString::after);
}

void LocalizationString::Describe(Schema<LocalizationString>& s) {
    s.Field("mydata", &LocalizationString::mydata);
    s.Field("replaceStrings", &LocalizationString::replaceStrings);
    s.Field("myText", &LocalizationString::myText);
}

void LocalizationString::OnCreate() {
    if (mydata.empty()) return;
    std::string text = TextForDevice();
    // Looking for the marker first spares other texts the asset load and its warning. If the asset
    // is missing, the marker stays in the text.
    if (Strings::Contains(text, kGameNameMarker)) {
        if (const auto gameName = LoadGameName()) text = Strings::Replace(text, kGameNameMarker, *gameName);
    }
    // The pairs run in order, each on the result of the one before: with a to b and then b to c,
    // an "a" ends as "c". They can change the inserted game name too.
    for (const auto& [before, after] : replaceStrings) text = Strings::Replace(text, before, after);
    if (!myText) myText = GetComponent<Text>();
    if (!myText) return Log::Warning("{} has no text to show \"{}\" in", Owner().Name(), text);
    myText->SetText(std::move(text));
}

const std::string& LocalizationString::TextForDevice() const {
    const std::string& language = Service<DeviceFacts>().language;
    // The search skips the default entry, so `mydata` must not be empty; `OnCreate` returns early
    // in that case. A match with an empty text falls back to the default.
    const auto match = std::ranges::find(mydata.begin() + 1, mydata.end(), language, &LocalizationData::lang);
    return match == mydata.end() || match->textValue.empty() ? mydata.front().textValue : match->textValue;
}

std::optional<std::string> LoadGameName() {
    if (const Ref<BasicSetupData> data = Assets().Load<BasicSetupData>(kGameNameData)) return data->gameName;
    Log::Warning(
        "GameNameData not found in Resources/BasicPackage. Please create one using the Marrowick/BasicPackage/Create "
        "Game Name Data menu");
    return std::nullopt;
}
