#pragma once

#include "engine/input/Key.h"

#include <string>
#include <string_view>

/// Which characters a text field takes, and whether it shows them.
enum class ContentType { Standard, Integer, Decimal, Alphanumeric, Email, Password };

/// UTF-8 text with a caret, and the rules for typing into it. The caret is a byte offset between two characters.
class TextEditor {
public:
    struct Rules {
        ContentType contentType = ContentType::Standard;
        /// In characters; 0 for no limit.
        int characterLimit = 0;
        bool multiline = false;
    };

    TextEditor(std::string& text, std::size_t& caret, Rules rules);

    /// Inserts at the caret those characters that the rules allow.
    void Type(std::string_view typed);
    /// Deletes or moves the caret; other keys do nothing.
    void Press(Key key);

    /// `text` as a field of this type displays it.
    static std::string Shown(std::string_view text, ContentType contentType);
    static int CharacterCount(std::string_view text);
    /// The start of the character after, or before, the one at `offset`.
    static std::size_t Next(std::string_view text, std::size_t offset);
    static std::size_t Previous(std::string_view text, std::size_t offset);

private:
    bool Accepts(char lead) const;
    bool AcceptsInNumber(char character) const;

    std::string& text;
    std::size_t& caret;
    Rules rules;
};
