#pragma once

#include "engine/widgets/Control.h"
#include "engine/widgets/mechanics/TextEditor.h"

class Text;

/// Text that the player types. A press starts the editing; Enter, Escape or a press elsewhere ends it.
class TextField : public Control {
public:
    static void Describe(Schema<TextField>& s);

    const std::string& Value() const { return text; }
    /// Raises `onValueChanged` only when the text differs. Text set from code is not filtered.
    void SetValue(std::string newText);
    void SetValueWithoutNotify(std::string newText);
    /// Shown while the field is empty. May be empty itself.
    Ref<Text> Placeholder() const { return placeholder; }

    bool IsEditing() const { return editing; }
    void BeginEditing();
    void EndEditing();

    void OnShown() override;
    void OnHidden() override;
    void LateTick() override;
    void OnPointerDown(const PointerEvent& event) override;
    void OnSelectionChanged(bool selected) override;
    void OnKeystrokes(Input& input) override;

    ContentType contentType = ContentType::Standard;
    /// In characters; 0 for no limit.
    int characterLimit = 0;
    bool multiline = false;
    /// Keeps the system's on-screen keyboard away.
    bool hideSoftKeyboard = false;

    WiredEvent<std::string> onValueChanged;
    /// Whenever editing ends, however it does.
    WiredEvent<std::string> onEndEdit;
    /// On Enter, before `onEndEdit`.
    WiredEvent<std::string> onSubmit;

private:
    void Apply(const Keystroke& stroke);
    void ShowValue();
    void KeepCaretInView(int caretCharacter);

    std::string text;
    /// It fills a clipping parent, and slides within it to follow the caret.
    Ref<Text> label;
    Ref<Text> placeholder;

    bool editing = false;
    std::size_t caret = 0;
    double caretMovedAt = 0;
};
