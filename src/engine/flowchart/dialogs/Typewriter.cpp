/*
 * Reveals a text by raising its count of visible characters as time passes, and reports each
 * character and the end.
 */
#include "engine/flowchart/dialogs/Typewriter.h"

#include "engine/text/RichText.h"
#include "engine/widgets/Text.h"

void Typewriter::Describe(Schema<Typewriter>& s) {
    s.Field("charactersPerSecond", &Typewriter::charactersPerSecond);
    s.Field("punctuationPause", &Typewriter::punctuationPause);
}

void Typewriter::Tick() {
    if (!showing) return;
    untilNext -= Time::Delta();
    // A long frame uncovers several characters: starting from 0 at 45 a second, a frame of 0.1 s
    // shows five, and the remainder carries over.
    while (untilNext <= 0 && text->maxVisibleCharacters < CharacterCount()) {
        const int index = text->maxVisibleCharacters++;
        untilNext += DelayAfter(index);
        onCharacterVisible.Raise(characters[index]);
    }
    if (text->maxVisibleCharacters >= CharacterCount()) SkipTypewriter();
}

void Typewriter::StartShowingText(int alreadyShown) {
    text = GetComponent<Text>();
    characters =
        (text->richText ? RichText::Parse(text->text, text->fontSize) : RichText::Plain(text->text)).characters;
    text->maxVisibleCharacters = alreadyShown;
    untilNext = 0;
    showing = true;
}

void Typewriter::SkipTypewriter() {
    // Keeps `onTextShowed` to one call per start, even if a listener skips during `Tick`.
    if (!std::exchange(showing, false)) return;
    text->maxVisibleCharacters = std::numeric_limits<int>::max();
    onTextShowed.Raise();
}

float Typewriter::DelayAfter(int index) const {
    if (charactersPerSecond <= 0) return 0;
    constexpr std::u32string_view kPunctuation = U".,:;!?…";
    // After the last character this reads the string's terminating zero, so final punctuation adds
    // no pause.
    const bool endsPhrase = kPunctuation.find(characters[index]) != kPunctuation.npos && characters[index + 1] == U' ';
    return 1 / charactersPerSecond + (endsPhrase ? punctuationPause : 0);
}
