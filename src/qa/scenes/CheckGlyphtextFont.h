#pragma once

#include <string>
#include <vector>

#include "engine/scene/Component.h"

class FontFace;
class TextField;

/// A font coverage bench: which characters each of seven fonts lacks. A font is named as the machine has it installed,
/// by file name without extension.
class CheckGlyphtextFont : public Component {
public:
    using CharList = std::vector<char32_t>;

    static void Describe(Schema<CheckGlyphtextFont>& s);

    /// The characters of `chars` that `font` has no glyph for, each once, in the order they first appear. A missing
    /// font lacks them all.
    static CharList FindMissingChars(std::u32string_view chars, const FontFace* font);

    void OnStart() override;
    /// Checks the text typed into `sample` against every font, and logs the lists.
    void CheckTyped();

private:
    void LogLists() const;

    std::string fontCN, fontJP, fontKO, fontORG, fontRU, fontTH, fontVT;
    std::string tempFont;
    Ref<TextField> sample;
    CharList missingCharsCN, missingCharsJP, missingCharsKO, missingCharsORG, missingCharsRU, missingCharsTH,
        missingCharsVT;
};
