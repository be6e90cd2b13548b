/*
 * Types and presses keys on an editor that changes the caller's own string and caret, which is why
 * the tests read the result from those variables. One test covers which characters each content
 * type lets in, the other movement and deletion over characters of several bytes.
 */
#include "engine/widgets/mechanics/TextEditor.h"

#include <gtest/gtest.h>

TEST(TextEditor, TakesOnlyWhatItsRulesAllow) {
    const struct {
        TextEditor::Rules rules;
        std::string_view typed, kept;
    } cases[] = {
        {{ContentType::Standard}, "a\tb\nñ", "abñ"},    {{ContentType::Standard, 0, true}, "a\nb", "a\nb"},
        {{ContentType::Standard, 3}, "añoña", "año"},   {{ContentType::Integer}, "-1-2.5x", "-125"},
        {{ContentType::Decimal}, "1.2.3", "1.23"},      {{ContentType::Alphanumeric}, "Ab 9-é", "Ab9"},
        {{ContentType::Email}, "a b@c@d.e", "ab@cd.e"},
    };
    for (const auto& [rules, typed, kept] : cases) {
        std::string text;
        std::size_t caret = 0;
        TextEditor(text, caret, rules).Type(typed);
        EXPECT_EQ(text, kept);
    }
}

TEST(TextEditor, MovesAndDeletesByWholeCharacters) {
    std::string text = "añ€z";
    // A caret past the end is brought back to it. Delete then does nothing, Left stops before z,
    // Backspace takes the whole €, Home and Backspace leave the start alone, and Right passes a,
    // where the dash goes in.
    std::size_t caret = 99;
    TextEditor editor(text, caret, {});
    for (Key key : {Key::Delete, Key::Left, Key::Backspace, Key::Home, Key::Backspace, Key::Right}) editor.Press(key);
    editor.Type("-");
    EXPECT_EQ(text, "a-ñz");
    EXPECT_EQ(TextEditor::Shown(text, ContentType::Password), "••••");
}
