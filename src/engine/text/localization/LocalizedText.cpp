/*
 * Fills the text beside it with the translation of a key. Being shown, a change of language, a new
 * key and a new parameter all lead to `OnLocalize`, which finds the text afresh, writes the value
 * and then passes on the direction of the language. `FindText`, `SetText` and `UpdateAlignment`
 * are the virtual steps that a subclass may replace.
 */
#include "engine/text/localization/LocalizedText.h"

#include "engine/assets/ContentCheck.h"
#include "engine/render/WorldText.h"
#include "engine/widgets/Text.h"

void LocalizedText::Describe(Schema<LocalizedText>& s) {
    s.Field("key", &LocalizedText::key).Names("string");
    s.Field("parameters", &LocalizedText::parameters);
    s.Field("keepAlignment", &LocalizedText::keepAlignment);
    s.Action("SetKey", &LocalizedText::SetKey);
}

void LocalizedText::OnCreate() {
    ListenWhileShown(Localization::Get().OnLanguageChanged, &LocalizedText::OnLocalize);
}

void LocalizedText::CheckContent(ContentCheck& check) {
    if (!FindText()) check.Problem(*this, fmt::format("{} has no text to fill", GetTypeInfo().name));
}

void LocalizedText::SetKey(std::string value) {
    key = std::move(value);
    OnLocalize();
}

void LocalizedText::SetParameter(std::string name, std::string value) {
    parameters[std::move(name)] = std::move(value);
    OnLocalize();
}

void LocalizedText::OnLocalize() {
    if (key.empty()) return;
    const std::optional<TextHandle> text = FindText();
    if (!text) return Log::Fault("{} has no text to show \"{}\" in", Owner().Path(), key);

    const Localization& localization = Localization::Get();
    // The base `SetText` ignores the fallback flag; it is there for overrides that show such a
    // text differently.
    SetText(*text, localization.GetText(key, parameters), localization.FallsBack(key));
    if (!keepAlignment) UpdateAlignment(*text, localization.Direction());
}

std::optional<TextHandle> LocalizedText::FindText() const {
    // With both kinds on one object, the `Text` wins.
    const std::optional<TextHandle> onCanvas = FindTextOfKind<Text>();
    return onCanvas ? onCanvas : FindTextOfKind<WorldText>();
}

void LocalizedText::SetText(const TextHandle& component, std::string value, bool) {
    component.SetText(std::move(value));
}
