#pragma once

#include "engine/scene/Component.h"

class Text;

/// Uncovers the `Text` of its object a character at a time, with a breath after punctuation.
class Typewriter : public Component {
public:
    static void Describe(Schema<Typewriter>& s);

    void Tick() override;

    /// Starts on the text as it now stands, of which `alreadyShown` characters stay visible.
    void StartShowingText(int alreadyShown = 0);
    /// Shows the rest at once.
    void SkipTypewriter();
    bool IsShowingText() const { return showing; }
    /// Of the text that it last started on, not counting tags.
    int CharacterCount() const { return static_cast<int>(characters.size()); }

    float charactersPerSecond = 45;
    float punctuationPause = 0.18f;

    Event<char32_t> onCharacterVisible;
    /// The whole text is visible.
    Event<> onTextShowed;

private:
    float DelayAfter(int index) const;

    Ref<Text> text;
    std::u32string characters;
    float untilNext = 0;
    bool showing = false;
};
