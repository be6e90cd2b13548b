/*
 * Runs an on-screen keyboard whose keys edit a display field, and copies the result to the real
 * text field when it closes. `Tick` remembers the last selected field, `ShowKeyBoard` picks the
 * target and loads its text, the keys' click handlers change the display, and `HideKeyBoard`
 * writes the text back. Separately, `TrackSelectedField` follows the selection for a replay. Both
 * paths set `hideSoftKeyboard` on the field they take and keep its former value in a flag of their
 * own, to put back on release.
 */
#include "qa/replay/VirtualKeyBoard.h"

#include "engine/base/Strings.h"
#include "engine/input/EventSystem.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/Text.h"
#include "engine/widgets/TextField.h"
#include "engine/widgets/mechanics/TextEditor.h"

namespace {

/// Only the letters of the English alphabet change case; anything else stays as it is.
std::string WithCase(std::string character, bool upper) {
    // The bytes of a multi-byte UTF-8 character lie outside both ranges, so a character such as
    // "ñ" passes through whole. For "a" with `upper` set, 'a' - 'a' + 'A' gives "A".
    for (char& c : character) {
        if (upper && c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
        if (!upper && c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    }
    return character;
}

}  // namespace

void VirtualKeyBoard::Describe(Schema<VirtualKeyBoard>& s) {
    // The quoted names are what data uses to set these fields and reach these actions, so they
    // must stay as they are when a member is renamed.
    s.Field("InputFieldDisplay", &VirtualKeyBoard::InputFieldDisplay);
    s.Field("BackgroundPanel", &VirtualKeyBoard::BackgroundPanel);
    s.Field("NumericLines", &VirtualKeyBoard::NumericLines);
    s.Field("AlphabeticLines", &VirtualKeyBoard::AlphabeticLines);
    s.Field("SymbolsLines", &VirtualKeyBoard::SymbolsLines);
    s.Field("ScaleAnim", &VirtualKeyBoard::ScaleAnim);
    s.Action("ShowKeyBoard", &VirtualKeyBoard::ShowKeyBoard);
    s.Action("HideKeyBoard", &VirtualKeyBoard::HideKeyBoard);
    s.Action("RemoveChar", &VirtualKeyBoard::RemoveChar);
    s.Action("EnableAlphabetic", &VirtualKeyBoard::EnableAlphabetic);
    s.Action("EnableNumeric", &VirtualKeyBoard::EnableNumeric);
    s.Action("EnableSymbols", &VirtualKeyBoard::EnableSymbols);
    s.Action("ToogleMayusMinusAllKeys", &VirtualKeyBoard::ToogleMayusMinusAllKeys);
}

void VirtualKeyBoard::OnCreate() {
    Singleton::OnCreate();
    // The base class may leave this object no longer alive, and then nothing more is set up on it.
    if (!IsAlive()) return;
    Owner().SetLocalScale(Vec2(0));
    if (const Ref<GameObject> parent = Owner().Parent()) vkCanvas = parent->GetComponent<Canvas>();
}

// Gives null when there is no event system, when nothing is selected, or when the selected object
// carries no `TextField`.
Ref<TextField> VirtualKeyBoard::SelectedTextField() {
    const Ref<EventSystem> events = EventSystem::Current();
    const Ref<GameObject> selected = events ? events->Selected() : nullptr;
    return selected ? selected->GetComponent<TextField>() : nullptr;
}

void VirtualKeyBoard::Tick() {
    const Ref<TextField> field = SelectedTextField();
    // The display field is left out, since otherwise the keyboard could be opened for its own
    // display. Losing the selection does not clear the memory, which is what lets `ShowKeyBoard`
    // fall back on it.
    if (field && field != InputFieldDisplay) lastSelectedField = field;
}

void VirtualKeyBoard::ShowKeyBoard() {
    Ref<TextField> field = SelectedTextField();
    if (!field || field == InputFieldDisplay) field = lastSelectedField;
    // A second call while the keyboard is open must stop here: it would replace the text being
    // typed, and save the already suppressed `hideSoftKeyboard` as if it were the field's own
    // value.
    if (!field || shown) return;
    InputFieldSelected = field;
    SetSoftKeyboardSuppressed(field, true, selectedFieldHidKeyboard);
    if (InputFieldDisplay) {
        InputFieldDisplay->contentType = field->contentType;
        // The placeholder is copied only when both fields have one; otherwise the display keeps
        // the one it had.
        if (InputFieldDisplay->Placeholder() && field->Placeholder()) {
            InputFieldDisplay->Placeholder()->SetText(field->Placeholder()->text);
        }
        // Loading the existing text is not typing, so the display is filled without a
        // notification.
        InputFieldDisplay->SetValueWithoutNotify(field->Value());
    }
    Owner().SetLocalScale(Vec2(ScaleAnim));
    if (BackgroundPanel) BackgroundPanel->SetActive(true);
    shown = true;
}

void VirtualKeyBoard::HideKeyBoard() {
    if (InputFieldSelected) {
        // The helper writes the value it replaces into its last argument. A throwaway variable
        // takes it, so that `selectedFieldHidKeyboard` is not overwritten.
        bool unused = false;
        SetSoftKeyboardSuppressed(InputFieldSelected, selectedFieldHidKeyboard, unused);
    }
    // The text is handed over on every close, whichever key asked for it; there is no way here to
    // close and discard the edit.
    SetInputFieldSelected();
    // The letter rows are put back so that the next opening starts with them. The upper or lower
    // case of the keys is not reset.
    EnableAlphabetic();
    Owner().SetLocalScale(Vec2(0));
    if (BackgroundPanel) BackgroundPanel->SetActive(false);
    shown = false;
}

void VirtualKeyBoard::AddCharToInput(const std::string& valueChar) {
    // The character goes to the end of the text; a caret position plays no part.
    if (InputFieldDisplay) InputFieldDisplay->SetValue(InputFieldDisplay->Value() + valueChar);
}

void VirtualKeyBoard::RemoveChar() {
    if (!InputFieldDisplay || InputFieldDisplay->Value().empty()) return;
    std::string text = InputFieldDisplay->Value();
    // The cut is made at the position that `TextEditor::Previous` gives, not one byte back. "ñ"
    // takes two bytes in UTF-8, and dropping only the last would leave broken text.
    text.resize(TextEditor::Previous(text, text.size()));
    InputFieldDisplay->SetValue(std::move(text));
}

void VirtualKeyBoard::SetInputFieldSelected() {
    if (InputFieldSelected && InputFieldDisplay) InputFieldSelected->SetValue(InputFieldDisplay->Value());
}

void VirtualKeyBoard::EnableAlphabetic() {
    ShowOnly(AlphabeticLines);
}

void VirtualKeyBoard::EnableNumeric() {
    ShowOnly(NumericLines);
}

void VirtualKeyBoard::EnableSymbols() {
    ShowOnly(SymbolsLines);
}

void VirtualKeyBoard::ShowOnly(const std::vector<Ref<GameObject>>& rows) {
    // The groups are compared by address, so `rows` is expected to be one of these three members.
    // The others are hidden first and the wanted one shown last, so a row listed in two groups
    // ends up visible.
    for (const auto* group : {&NumericLines, &AlphabeticLines, &SymbolsLines}) {
        if (group != &rows) ShowRows(*group, false);
    }
    ShowRows(rows, true);
}

void VirtualKeyBoard::ShowRows(const std::vector<Ref<GameObject>>& rows, bool show) {
    for (const Ref<GameObject>& row : rows) {
        if (row) row->SetActive(show);
    }
}

void VirtualKeyBoard::ToogleMayusMinusAllKeys() {
    // `Minus` starts false, so the first switch makes the keys upper case and sets it to true; the
    // second makes them lower case again.
    const bool upper = !Minus;
    // Keys in hidden rows are included, so that they already have the right case when their row is
    // shown. `UpdateChar` ignores the keys that are not `IsChar`.
    for (const Ref<KeyboardButtonKey>& key : Owner().GetComponentsInChildren<KeyboardButtonKey>(Include::Inactive)) {
        key->UpdateChar(WithCase(key->Char, upper));
    }
    Minus = upper;
}

void VirtualKeyBoard::TrackSelectedField() {
    const Ref<TextField> field = SelectedTextField();
    // Without this return, a field that stays selected would be taken twice, and its saved flag
    // would become the `true` that was set the first time.
    if (field == glyphtextField) return;
    // The old field must be released before the new one is taken, because both use
    // `glyphFieldHidKeyboard` and taking a field overwrites it.
    if (glyphtextField) {
        bool unused = false;
        SetSoftKeyboardSuppressed(glyphtextField, glyphFieldHidKeyboard, unused);
    }
    glyphtextField = field;
    if (field) SetSoftKeyboardSuppressed(field, true, glyphFieldHidKeyboard);
}

// `field` must not be null; the callers check that. The old value is saved before the new one is
// written, so one function serves both taking a field and releasing it.
void VirtualKeyBoard::SetSoftKeyboardSuppressed(const Ref<TextField>& field, bool suppressed, bool& savedFlag) {
    savedFlag = field->hideSoftKeyboard;
    field->hideSoftKeyboard = suppressed;
}

void KeyboardButtonKey::Describe(Schema<KeyboardButtonKey>& s) {
    s.Field("Char", &KeyboardButtonKey::Char);
    s.Field("IsChar", &KeyboardButtonKey::IsChar);
    s.Field("EnterKey", &KeyboardButtonKey::EnterKey);
    s.Field("MayusKey", &KeyboardButtonKey::MayusKey);
    s.Field("BackspaceKey", &KeyboardButtonKey::BackspaceKey);
    s.Field("NumbersKey", &KeyboardButtonKey::NumbersKey);
    s.Field("AlphabethKey", &KeyboardButtonKey::AlphabethKey);
    s.Field("SpaceKey", &KeyboardButtonKey::SpaceKey);
    s.Field("HideKey", &KeyboardButtonKey::HideKey);
    s.Field("SymbolsKey", &KeyboardButtonKey::SymbolsKey);
    s.Field("VirtualKeyBoard", &KeyboardButtonKey::VirtualKeyBoard);
}

void KeyboardButtonKey::OnStart() {
    ButtonInteract = GetComponent<Button>();
    ButtonText = GetComponentInChildren<Text>(Include::Inactive);
    // At most one handler is chosen, and the order of the tests settles a key with several flags:
    // with both `IsChar` and `EnterKey` set, the key types its character and does not close the
    // keyboard.
    void (KeyboardButtonKey::*action)() = nullptr;
    if (IsChar) {
        action = &KeyboardButtonKey::SetChar;
        if (ButtonText) ButtonText->SetText(Char);
    } else if (BackspaceKey) {
        action = &KeyboardButtonKey::SetBack;
    } else if (EnterKey) {  // NOLINT(bugprone-branch-clone): each key keeps its place in the order of precedence
        // Enter closes the keyboard, and closing is what passes the text to the field.
        action = &KeyboardButtonKey::HideKeyboardEvent;
    } else if (MayusKey) {
        action = &KeyboardButtonKey::ToogleMinusMayus;
    } else if (SpaceKey) {
        action = &KeyboardButtonKey::SetChar;
        // The space replaces whatever data put in `Char`. As the key is not `IsChar`, a case
        // switch leaves it alone and its label is not rewritten.
        Char = " ";
    } else if (NumbersKey) {
        action = &KeyboardButtonKey::ToogleCharsNumbers;
    } else if (AlphabethKey) {
        action = &KeyboardButtonKey::ToogleCharsAlphabeth;
    } else if (SymbolsKey) {
        action = &KeyboardButtonKey::ToogleCharsSymbols;
    } else if (HideKey) {
        action = &KeyboardButtonKey::HideKeyboardEvent;
    } else {
        // A key without a flag gets no click handler, and an empty `Char` makes a direct call to
        // `SetChar` type nothing as well.
        Char.clear();
    }
    if (action && ButtonInteract) ButtonInteract->onClick.Add(this, action);
}

Ref<VirtualKeyBoard> KeyboardButtonKey::Keyboard() const {
    // A keyboard set in data comes before one found among the parents. The member has the same
    // name as the class and hides it here, so the type needs the leading `::`.
    return VirtualKeyBoard ? VirtualKeyBoard : GetComponentInParent<::VirtualKeyBoard>();
}

void KeyboardButtonKey::SetChar() {
    if (const Ref<::VirtualKeyBoard> keyboard = Keyboard(); keyboard && !Char.empty()) keyboard->AddCharToInput(Char);
}

void KeyboardButtonKey::SetBack() {
    if (const Ref<::VirtualKeyBoard> keyboard = Keyboard()) keyboard->RemoveChar();
}

void KeyboardButtonKey::HideKeyboardEvent() {
    if (const Ref<::VirtualKeyBoard> keyboard = Keyboard()) keyboard->HideKeyBoard();
}

void KeyboardButtonKey::ToogleMinusMayus() {
    if (const Ref<::VirtualKeyBoard> keyboard = Keyboard()) keyboard->ToogleMayusMinusAllKeys();
}

void KeyboardButtonKey::ToogleCharsNumbers() {
    if (const Ref<::VirtualKeyBoard> keyboard = Keyboard()) keyboard->EnableNumeric();
}

void KeyboardButtonKey::ToogleCharsSymbols() {
    if (const Ref<::VirtualKeyBoard> keyboard = Keyboard()) keyboard->EnableSymbols();
}

void KeyboardButtonKey::ToogleCharsAlphabeth() {
    if (const Ref<::VirtualKeyBoard> keyboard = Keyboard()) keyboard->EnableAlphabetic();
}

void KeyboardButtonKey::UpdateChar(std::string value) {
    if (!IsChar) return;
    Char = std::move(value);
    // Before `OnStart` there is no label yet; the new `Char` is kept and `OnStart` shows it.
    if (ButtonText) ButtonText->SetText(Char);
}
