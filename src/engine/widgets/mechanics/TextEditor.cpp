/*
 * Edits a UTF-8 string and a caret that both belong to the caller, through references, so changes
 * show there at once and both must outlive the editor. Type filters what is entered character by
 * character, and Press moves or deletes by whole characters. Both rely on Next and Previous, which
 * keep the caret from landing inside a multi-byte character.
 */
#include "engine/widgets/mechanics/TextEditor.h"

#include <algorithm>

namespace {

constexpr std::string_view kPasswordDot = "•";

bool ContinuesCharacter(char byte) {
    // In UTF-8 the bytes after the first of a character have the form 10xxxxxx.
    return (byte & 0xc0) == 0x80;
}

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

bool IsAlphanumeric(char c) {
    return IsDigit(c) || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

}  // namespace

TextEditor::TextEditor(std::string& text, std::size_t& caret, Rules rules) : text(text), caret(caret), rules(rules) {
    // The caller may have shortened the text since the caret was last used.
    caret = std::min(caret, text.size());
}

void TextEditor::Type(std::string_view typed) {
    while (!typed.empty()) {
        const std::string_view character = typed.substr(0, Next(typed, 0));
        typed.remove_prefix(character.size());
        // Counted afresh for each character, as the text grows in this loop. A full field drops
        // the rest of the input, while a refused character is only skipped: 12a3 typed into an
        // empty integer field gives 123.
        if (rules.characterLimit > 0 && CharacterCount(text) >= rules.characterLimit) return;
        if (!Accepts(character[0])) continue;
        text.insert(caret, character);
        caret += character.size();
    }
}

void TextEditor::Press(Key key) {
    switch (key) {
        case Key::Backspace: {
            // At the start of the text Previous returns the caret itself, so nothing is erased.
            const std::size_t start = Previous(text, caret);
            text.erase(start, caret - start);
            caret = start;
            break;
        }
        case Key::Delete: text.erase(caret, Next(text, caret) - caret); break;
        case Key::Left: caret = Previous(text, caret); break;
        case Key::Right: caret = Next(text, caret); break;
        case Key::Home: caret = 0; break;
        case Key::End: caret = text.size(); break;
        default: break;
    }
}

std::string TextEditor::Shown(std::string_view text, ContentType contentType) {
    if (contentType != ContentType::Password) return std::string(text);
    std::string dots;
    // One dot for each character, not each byte. A dot takes three bytes, so a caret offset in the
    // text is no offset in this string.
    for (int i = CharacterCount(text); i > 0; --i) dots += kPasswordDot;
    return dots;
}

int TextEditor::CharacterCount(std::string_view text) {
    return static_cast<int>(text.size() - std::ranges::count_if(text, ContinuesCharacter));
}

std::size_t TextEditor::Next(std::string_view text, std::size_t offset) {
    if (offset < text.size()) ++offset;
    while (offset < text.size() && ContinuesCharacter(text[offset])) ++offset;
    return offset;
}

std::size_t TextEditor::Previous(std::string_view text, std::size_t offset) {
    if (offset > 0) --offset;
    while (offset > 0 && ContinuesCharacter(text[offset])) --offset;
    return offset;
}

bool TextEditor::Accepts(char lead) const {
    if (lead == '\n') return rules.multiline;
    // Without the cast, the bytes of non-ASCII characters would be negative where char is signed,
    // and be refused as control characters.
    if (static_cast<unsigned char>(lead) < ' ' || lead == '\x7f') return false;
    switch (rules.contentType) {
        case ContentType::Integer:
        case ContentType::Decimal: return AcceptsInNumber(lead);
        case ContentType::Alphanumeric: return IsAlphanumeric(lead);
        case ContentType::Email: return lead != ' ' && (lead != '@' || text.find('@') == std::string::npos);
        default: return true;
    }
}

bool TextEditor::AcceptsInNumber(char character) const {
    // Nothing may go in front of a minus sign, which also rules out a second one.
    if (caret == 0 && text.starts_with('-')) return false;
    if (character == '-') return caret == 0;
    if (character == '.') return rules.contentType == ContentType::Decimal && text.find('.') == std::string::npos;
    return IsDigit(character);
}
