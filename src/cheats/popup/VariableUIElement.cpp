/*
 * Shows one saved variable with an editor for its type and stages what is changed there.
 * `Initialize` copies the variable's data, fills the editor from the staged text or else the saved
 * value, and only then binds the handlers. From there each edit runs through `markAsChanged` into
 * `StagedEdits`, which is shared with the rest of the popup, and nothing here writes to the save
 * itself. Switching `selected` off takes the edit back and shows the saved value again. Filling
 * the editor uses the silent setters throughout, which is what keeps display and staging apart.
 * The open panel is tracked in the shared `LastPressed`, so opening one row closes another.
 */
#include "cheats/popup/VariableUIElement.h"

#include <fmt/format.h>

#include "cheats/popup/StagedVariableEdits.h"
#include "device/Clipboard.h"
#include "device/DateTimePickers.h"
#include "engine/base/NumberText.h"
#include "engine/base/Strings.h"
#include "engine/scene/GameObject.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Text.h"
#include "engine/widgets/TextField.h"
#include "engine/widgets/Toggle.h"
#include "save/VariableBase.h"

namespace {

/// The text of a number field shown as its type reads and writes it; as it stands when it does not read.
std::string AsType(const std::string& text, TypeData type) {
    switch (type) {
        case TypeData::Int:
            if (const auto value = NumberText::ParseInt(text)) return std::to_string(*value);
            break;
        case TypeData::Float:
            if (const auto value = NumberText::ParseFloat(text)) return NumberText::FromFloat(*value);
            break;
        case TypeData::Double:
            if (const auto value = NumberText::ParseDouble(text)) return NumberText::FromDouble(*value);
            break;
        case TypeData::DateTime:
            if (const auto value = DateTime::Parse(text)) return value->ToString();
            break;
        default: break;
    }
    return text;
}

// Types without a number format, `TypeData::Null` among them, get a field that takes free text.
ContentType FieldContent(TypeData type) {
    switch (type) {
        case TypeData::Int: return ContentType::Integer;
        case TypeData::Float:
        case TypeData::Double: return ContentType::Decimal;
        default: return ContentType::Standard;
    }
}

// A text that does not read as a bool shows as off.
bool ReadBool(const std::string& text) {
    return NumberText::ParseBool(text).value_or(false);
}

}  // namespace

// The parts are not padded: five March 2024, 14:07:09.045 becomes "2024-3-5", "14:7", "9" and
// "45". `onClickDate` and `onClickTime` split the first two again at the same separators, so the
// formats must change together.
DateTimeRowTexts DateTimeRowTexts::Of(DateTime moment) {
    return {fmt::format("{}-{}-{}", moment.Year(), moment.Month(), moment.Day()),
            fmt::format("{}:{}", moment.Hour(), moment.Minute()), std::to_string(moment.Second()),
            std::to_string(moment.Millisecond())};
}

std::string DateTimeRowTexts::Staged(const std::string& date, const std::string& time, const std::string& seconds,
                                     const std::string& milliseconds) {
    // The milliseconds become a decimal fraction and need three digits: 45 must be written ".045",
    // as ".45" would mean 450. The parts above then join to "2024-3-5 14:7:9.045". A text that is
    // no number from 0 to 999 goes in as typed.
    std::string fraction = milliseconds;
    if (const auto count = NumberText::ParseInt(milliseconds); count && *count >= 0 && *count < 1000) {
        fraction = fmt::format("{:03}", *count);
    }
    return date + " " + time + ":" + seconds + "." + fraction;
}

void VariableUIElement::Describe(Schema<VariableUIElement>& s) {
    s.Field("title", &VariableUIElement::title).Required();
    s.Field("description", &VariableUIElement::description).Required();
    s.Field("NoBool", &VariableUIElement::NoBool).Required();
    s.Field("NoBoolValue", &VariableUIElement::NoBoolValue).Required();
    s.Field("NoBoolDefValue", &VariableUIElement::NoBoolDefValue).Required();
    s.Field("Date", &VariableUIElement::Date).Required();
    s.Field("dateButton", &VariableUIElement::dateButton).Required();
    s.Field("dateText", &VariableUIElement::dateText).Required();
    s.Field("timeButton", &VariableUIElement::timeButton).Required();
    s.Field("timeText", &VariableUIElement::timeText).Required();
    s.Field("seconds", &VariableUIElement::seconds).Required();
    s.Field("milliseconds", &VariableUIElement::milliseconds).Required();
    s.Field("DateDefValue", &VariableUIElement::DateDefValue).Required();
    s.Field("Bool", &VariableUIElement::Bool).Required();
    s.Field("BoolValue", &VariableUIElement::BoolValue).Required();
    s.Field("BoolDefValue", &VariableUIElement::BoolDefValue).Required();
    s.Field("Panel", &VariableUIElement::Panel).Required();
    // These two are optional in the layout, so `SetUpEditor` tests them before use.
    s.Field("textOptions", &VariableUIElement::textOptions);
    s.Field("dateOptions", &VariableUIElement::dateOptions);
    s.Field("selected", &VariableUIElement::selected).Required();
    s.Action("OnClickOption", &VariableUIElement::OnClickOption);
    s.Action("OnCancelEdition", &VariableUIElement::OnCancelEdition);
    s.Action("OnClickCopyNoBooleanValue", &VariableUIElement::OnClickCopyNoBooleanValue);
    s.Action("OnClickPasteNoBooleanValue", &VariableUIElement::OnClickPasteNoBooleanValue);
    s.Action("OnClickCopyNoBooleanDefault", &VariableUIElement::OnClickCopyNoBooleanDefault);
    s.Action("OnClickCopyDateValue", &VariableUIElement::OnClickCopyDateValue);
    s.Action("OnClickPasteDateValue", &VariableUIElement::OnClickPasteDateValue);
}

void VariableUIElement::OnShown() {
    Panel->SetActive(false);
}

void VariableUIElement::Initialize(const VariableBase& variable, bool collectionName,
                                   const std::optional<std::string>& newValue) {
    std::string heading = collectionName ? variable.FullPath() : variable.NameVariable();
    // A date's value is left out of the heading; the other types show theirs in brackets.
    if (variable.IdType() != TypeData::DateTime) heading += " (" + variable.Value() + ")";
    title->SetText(heading);
    description->SetText(variable.Description());
    selected->SetIsOnWithoutNotify(newValue.has_value());
    // The switch can be used only while an edit is staged, so a press can drop an edit but not
    // create one.
    selected->SetInteractable(newValue.has_value());
    varType = variable.IdType();
    originalValue = variable.Value();
    defaultValue = variable.DefaultValue();
    idVariable = variable.IdVariable();
    collection = variable.NameCollection();
    // The staged text wins over the saved one, so an edit reappears when the row is built again.
    // The type and default must be stored before this call, because `SetUpEditor` reads them from
    // the members.
    SetUpEditor(newValue.value_or(originalValue));
    // Bound after the set-up, so that showing the value stages nothing.
    switch (varType) {
        case TypeData::Bool: BoolValue->onValueChanged.Add(this, &VariableUIElement::onValueChangedBool); break;
        case TypeData::DateTime:
            dateButton->onClick.Add(this, &VariableUIElement::onClickDate);
            timeButton->onClick.Add(this, &VariableUIElement::onClickTime);
            seconds->onValueChanged.Add(this, [this](const std::string&) { onValueChangedDate(); });
            milliseconds->onValueChanged.Add(this, [this](const std::string&) { onValueChangedDate(); });
            break;
        default: NoBoolValue->onValueChanged.Add(this, &VariableUIElement::onValueChangedNoBool); break;
    }
    selected->onValueChanged.Add(this, &VariableUIElement::onSelectedToSave);
}

// Shows exactly one of the three editors and fills it. It also runs from `onSelectedToSave` with
// the handlers already bound, so the setters must stay silent or taking an edit back would stage
// it again.
void VariableUIElement::SetUpEditor(const std::string& start) {
    Bool->SetActive(varType == TypeData::Bool);
    Date->SetActive(varType == TypeData::DateTime);
    NoBool->SetActive(varType != TypeData::Bool && varType != TypeData::DateTime);
    if (textOptions) textOptions->SetActive(NoBool->ActiveSelf());
    if (dateOptions) dateOptions->SetActive(Date->ActiveSelf());
    switch (varType) {
        case TypeData::Bool:
            BoolValue->SetIsOnWithoutNotify(ReadBool(start));
            BoolDefValue->SetIsOnWithoutNotify(ReadBool(defaultValue));
            BoolDefValue->SetInteractable(false);
            break;
        case TypeData::DateTime:
            // A text that does not parse shows the default `DateTime`, and nothing is staged by
            // that.
            ShowDate(DateTime::Parse(start).value_or(DateTime{}));
            DateDefValue->SetText(defaultValue);
            break;
        default:
            NoBoolValue->contentType = FieldContent(varType);
            AssignValue(start, defaultValue);
            break;
    }
}

void VariableUIElement::AssignValue(const std::string& value, const std::string& defaultText) {
    // A variable of this type keeps whatever texts the row already has.
    if (varType == TypeData::Null) return;
    NoBoolValue->SetValueWithoutNotify(AsType(value, varType));
    NoBoolDefValue->SetText(AsType(defaultText, varType));
}

// Silent setters matter here: a notification from the seconds would stage a moment that still has
// the old milliseconds.
void VariableUIElement::ShowDate(DateTime moment) {
    date = moment;
    const DateTimeRowTexts texts = DateTimeRowTexts::Of(moment);
    dateText->SetText(texts.date);
    timeText->SetText(texts.time);
    seconds->SetValueWithoutNotify(texts.seconds);
    milliseconds->SetValueWithoutNotify(texts.milliseconds);
}

// The moment is put together from the visible texts, so a picker must update its label before the
// edit is staged.
std::string VariableUIElement::DateValueText() const {
    return DateTimeRowTexts::Staged(dateText->text, timeText->text, seconds->Value(), milliseconds->Value());
}

// The switch is set silently because the staging is done right here. The text is staged as typed,
// with no check against the type and no comparison with `originalValue`, so typing the saved value
// back still counts as an edit.
void VariableUIElement::markAsChanged(const std::string& text) {
    selected->SetIsOnWithoutNotify(true);
    selected->SetInteractable(true);
    StagedEdits().Stage(idVariable, collection, text);
}

void VariableUIElement::onValueChangedBool(bool value) {
    markAsChanged(NumberText::FromBool(value));
}

void VariableUIElement::onValueChangedNoBool(const std::string& value) {
    markAsChanged(value);
}

// A change to any one part stages the whole moment, as the store of edits holds a single text for
// each variable.
void VariableUIElement::onValueChangedDate() {
    markAsChanged(DateValueText());
}

// Reads the label back into numbers to open the picker on the shown date, "2024-3-5" as 2024, 3
// and 5. With other than three parts, or a part that is no number, no picker opens. The callback
// writes the label in the same form, so the next press can read it.
void VariableUIElement::onClickDate() {
    const std::vector<std::string> parts = Strings::Split(dateText->text, '-');
    if (parts.size() != 3) return;
    const auto year = NumberText::ParseInt(parts[0]);
    const auto month = NumberText::ParseInt(parts[1]);
    const auto day = NumberText::ParseInt(parts[2]);
    if (!year || !month || !day) return;
    Service<DateTimePickers>().PickDate(*year, *month, *day, {this, [this](int y, int m, int d) {
                                                                  dateText->SetText(fmt::format("{}-{}-{}", y, m, d));
                                                                  onValueChangedDate();
                                                              }});
}

// Works like `onClickDate` with two parts, "14:7" as 14 and 7. Seconds and milliseconds keep what
// their fields hold.
void VariableUIElement::onClickTime() {
    const std::vector<std::string> parts = Strings::Split(timeText->text, ':');
    if (parts.size() != 2) return;
    const auto hour = NumberText::ParseInt(parts[0]);
    const auto minute = NumberText::ParseInt(parts[1]);
    if (!hour || !minute) return;
    Service<DateTimePickers>().PickTime(*hour, *minute, {this, [this](int h, int m) {
                                                             timeText->SetText(fmt::format("{}:{}", h, m));
                                                             onValueChangedDate();
                                                         }});
}

// Switching off removes the staged text first, then locks the switch until the next edit and
// refills the editor with the saved value.
void VariableUIElement::onSelectedToSave(bool value) {
    if (value) return selected->SetInteractable(true);
    StagedEdits().Unstage(idVariable, collection);
    selected->SetInteractable(false);
    SetUpEditor(originalValue);
}

void VariableUIElement::OnClickCopyNoBooleanValue() {
    Service<Clipboard>().SetText(NoBoolValue->Value());
}

void VariableUIElement::OnClickPasteNoBooleanValue() {
    // The notifying setter is used on purpose: the pasted text reaches `onValueChangedNoBool` and
    // is staged like a typed one.
    NoBoolValue->SetValue(Service<Clipboard>().Text());
}

void VariableUIElement::OnClickCopyNoBooleanDefault() {
    Service<Clipboard>().SetText(NoBoolDefValue->text);
}

void VariableUIElement::OnClickCopyDateValue() {
    // Copies the same text that an edit would stage, padded milliseconds included.
    Service<Clipboard>().SetText(DateValueText());
}

void VariableUIElement::OnClickPasteDateValue() {
    // Parsed before anything is shown, so a clipboard without a date leaves the row and its staged
    // text alone.
    const std::optional<DateTime> pasted = DateTime::Parse(Service<Clipboard>().Text());
    if (!pasted) return;
    ShowDate(*pasted);
    // `ShowDate` is silent, so the edit is staged here, once, with all parts already in place.
    onValueChangedDate();
}

void VariableUIElement::OnClickOption() {
    if (!(*LastPressed == this)) {
        OpenOption();
    } else {
        CloseOption();
    }
}

// Hides the other open row before this one takes its place in `LastPressed`. Unlike the method
// editor's rows, opening resets nothing, so a staged edit stays visible.
void VariableUIElement::OpenOption() {
    if (*LastPressed) (*LastPressed)->Panel->SetActive(false);
    Panel->SetActive(true);
    *LastPressed = this;
}

void VariableUIElement::CloseOption() {
    *LastPressed = {};
    Panel->SetActive(false);
}
