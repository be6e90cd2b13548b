#pragma once

#include <string>
#include <vector>

#include "core/hub/Singleton.h"

class Button;
class Canvas;
class Text;
class TextField;

/// An on-screen keyboard that types into a display field of its own and hands the text to the field it was opened
/// for. It also remembers the text field that the last replayed tap left selected, which a replay's typed text goes
/// into.
///
/// It is hidden (scaled to nothing) until `ShowKeyBoard`, which a control of the scene calls.
class VirtualKeyBoard : public Singleton<VirtualKeyBoard> {
public:
    static void Describe(Schema<VirtualKeyBoard>& s);

    void OnCreate() override;
    /// Notes the text field that the player last selected, for a control that opens the keyboard.
    void Tick() override;

    /// Opens the keyboard for the selected text field or, when a tap on the control that calls this has just taken
    /// the selection away, for the one last selected. With neither it stays shut.
    void ShowKeyBoard();
    void HideKeyBoard();
    /// `valueChar` is one character, in UTF-8.
    void AddCharToInput(const std::string& valueChar);
    void RemoveChar();
    /// Copies the display's text into the field that the keyboard was opened for.
    void SetInputFieldSelected();
    void EnableAlphabetic();
    void EnableNumeric();
    void EnableSymbols();
    void ToogleMayusMinusAllKeys();

    /// Takes the event system's selected text field as `glyphtextField`, keeping the system's keyboard away from it,
    /// and gives a field that is no longer selected its keyboard back.
    void TrackSelectedField();
    Ref<TextField> SelectedField() const { return glyphtextField; }
    Ref<Canvas> VkCanvas() const { return vkCanvas; }
    bool IsShown() const { return shown; }

    Ref<TextField> InputFieldSelected;
    Ref<TextField> InputFieldDisplay;
    Ref<GameObject> BackgroundPanel;
    std::vector<Ref<GameObject>> NumericLines;
    std::vector<Ref<GameObject>> AlphabeticLines;
    std::vector<Ref<GameObject>> SymbolsLines;
    float ScaleAnim = 1;
    /// Set when the last case switch made the keys upper case.
    bool Minus = false;

private:
    static Ref<TextField> SelectedTextField();
    static void ShowRows(const std::vector<Ref<GameObject>>& rows, bool show);
    static void SetSoftKeyboardSuppressed(const Ref<TextField>& field, bool suppressed, bool& savedFlag);
    void ShowOnly(const std::vector<Ref<GameObject>>& rows);

    Ref<TextField> glyphtextField;
    Ref<TextField> lastSelectedField;
    /// What `glyphtextField` and `InputFieldSelected` had for `hideSoftKeyboard` before they were taken.
    bool glyphFieldHidKeyboard = false;
    bool selectedFieldHidKeyboard = false;
    Ref<Canvas> vkCanvas;
    bool shown = false;
};

/// One key of the `VirtualKeyBoard`. Its first flag that is set decides what a tap on it does.
class KeyboardButtonKey : public Component {
public:
    static void Describe(Schema<KeyboardButtonKey>& s);

    void OnStart() override;

    void SetChar();
    void SetBack();
    void HideKeyboardEvent();
    void ToogleMinusMayus();
    void ToogleCharsNumbers();
    void ToogleCharsSymbols();
    void ToogleCharsAlphabeth();
    /// Keys that type a character take the new one and show it.
    void UpdateChar(std::string value);

    /// One character, in UTF-8; empty types nothing.
    std::string Char;
    bool IsChar = false;
    bool EnterKey = false;
    bool MayusKey = false;
    bool BackspaceKey = false;
    bool NumbersKey = false;
    bool AlphabethKey = false;
    bool SpaceKey = false;
    bool HideKey = false;
    bool SymbolsKey = false;
    Ref<::VirtualKeyBoard> VirtualKeyBoard;

private:
    Ref<::VirtualKeyBoard> Keyboard() const;

    Ref<Button> ButtonInteract;
    Ref<Text> ButtonText;
};
