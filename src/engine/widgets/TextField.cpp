/*
 * Edits a string by keystrokes and mirrors it in a label with a blinking caret. BeginEditing and
 * EndEditing only change the EventSystem's selection; OnSelectionChanged is where `editing` flips
 * and the end is announced. While editing, Apply handles each keystroke and LateTick refreshes the
 * label. `caret` is a byte offset into `text` whereas the label counts characters, so it is
 * converted on the way in and out.
 */
#include "engine/widgets/TextField.h"

#include "engine/widgets/Text.h"

namespace {

constexpr double kBlinkSeconds = 1;

}  // namespace

void TextField::Describe(Schema<TextField>& s) {
    s.Extends<Control>();
    s.Field("text", &TextField::text);
    s.Field("label", &TextField::label).Required();
    s.Field("placeholder", &TextField::placeholder);
    s.Field("contentType", &TextField::contentType);
    s.Field("characterLimit", &TextField::characterLimit);
    s.Field("multiline", &TextField::multiline);
    s.Field("onValueChanged", &TextField::onValueChanged);
    s.Field("onEndEdit", &TextField::onEndEdit);
    s.Field("onSubmit", &TextField::onSubmit);
    s.Action("SetValue", &TextField::SetValue);
}

void TextField::SetValue(std::string newText) {
    if (newText == text) return;
    SetValueWithoutNotify(std::move(newText));
    onValueChanged.Raise(text);
}

void TextField::SetValueWithoutNotify(std::string newText) {
    if (newText == text) return;
    text = std::move(newText);
    // The old offset could lie beyond the end of the new text.
    caret = text.size();
    ShowValue();
}

void TextField::BeginEditing() {
    if (const Ref<EventSystem> events = EventSystem::Current()) events->SetSelected(&Owner());
}

void TextField::EndEditing() {
    const Ref<EventSystem> events = EventSystem::Current();
    // Checked so that a field being hidden does not take the selection from another object.
    if (events && events->Selected() == &Owner()) events->SetSelected(nullptr);
}

void TextField::OnShown() {
    ShowValue();
}

void TextField::OnHidden() {
    Control::OnHidden();
    EndEditing();
}

void TextField::LateTick() {
    if (!editing) return;
    if (!Interactable()) return EndEditing();
    Service<Input>().SetWantsKeyboard(!hideSoftKeyboard);
    // Needed even when no key is pressed, as the blinking depends on the time.
    ShowValue();
}

void TextField::OnPointerDown(const PointerEvent& event) {
    if (!Accepts(event)) return;
    PlaySound();
    // Called directly, so that its move of the caret to the end comes before the press places it.
    // A repeated call while editing returns early and leaves the caret alone.
    OnSelectionChanged(true);
    caret = 0;
    const int characters = label->CaretAt(ScreenToLocal(label->Owner(), event.position));
    // Steps over whole characters: 2 characters, of two bytes and one byte, put the caret at 3.
    for (int i = 0; i < characters; ++i) caret = TextEditor::Next(text, caret);
}

void TextField::OnSelectionChanged(bool selected) {
    const bool edits = selected && TakesInput();
    // Without a change nothing more happens, so a deselected field that was not being edited
    // raises no onEndEdit.
    if (std::exchange(editing, edits) == edits) return;
    caret = text.size();
    caretMovedAt = Time::Real();
    ShowValue();
    if (edits) return;
    Service<Input>().SetWantsKeyboard(false);
    onEndEdit.Raise(text);
}

void TextField::OnKeystrokes(Input& input) {
    for (const Keystroke& stroke : input.Keystrokes()) {
        // Asked before each stroke, because an earlier one may have ended the editing; the rest
        // are then dropped.
        if (!editing) return;
        // The back key that leaves the field must not also close the popup around it.
        if (stroke.key == Key::Escape) input.ConsumeKey(Key::Escape);
        Apply(stroke);
    }
}

void TextField::Apply(const Keystroke& stroke) {
    const bool submits = stroke.key == Key::Enter && !multiline;
    if (submits) onSubmit.Raise(text);
    if (submits || stroke.key == Key::Escape) return EndEditing();

    // The editor changes `text` and `caret` in place, so this copy is what tells an edit from a
    // mere move of the caret.
    const std::string before = text;
    TextEditor editor(text, caret, {contentType, characterLimit, multiline});
    editor.Type(stroke.key == Key::Enter ? "\n" : stroke.text);
    editor.Press(stroke.key);
    // Restarts the blink, so the caret is visible right after a key.
    caretMovedAt = Time::Real();
    if (text == before) return;
    ShowValue();
    onValueChanged.Raise(text);
}

void TextField::ShowValue() {
    if (placeholder) placeholder->SetEnabled(text.empty());
    if (!label) return;
    label->text = TextEditor::Shown(text, contentType);
    label->richText = false;
    label->wrap = multiline;

    const int caretCharacter = TextEditor::CharacterCount(std::string_view(text).substr(0, caret));
    // The caret shows in the first half of each period: 0.3 seconds after a key it is on, at 0.7
    // it is off.
    const bool blinksOn = std::fmod(Time::Real() - caretMovedAt, kBlinkSeconds) < kBlinkSeconds / 2;
    label->caret = editing && blinksOn ? std::optional(caretCharacter) : std::nullopt;
    KeepCaretInView(caretCharacter);
}

void TextField::KeepCaretInView(int caretCharacter) {
    GameObject& object = label->Owner();
    Vec2 slide{0, 0};
    if (editing) {
        const Rect box = object.Rectangle()->LocalRect();
        const Rect mark = label->CaretRect(caretCharacter);
        const Vec2 forward = glm::max(box.min - mark.min, Vec2(0));
        // In a box from 0 to 200, a caret from 230 to 232 gives -32, which slides the text left
        // until the caret just fits. `forward` does the same for a caret before the box's start.
        const Vec2 back = glm::min(box.Max() - mark.Max(), Vec2(0));
        slide = {back.x + forward.x, multiline ? back.y + forward.y : 0};
    }
    // Once editing has ended the slide is zero, which brings the label back to its resting place.
    object.SetAnchoredPosition(slide);
}
