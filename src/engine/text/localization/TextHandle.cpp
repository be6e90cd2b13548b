/*
 * Gives canvas and world texts one interface, by way of references to their style and outline and
 * a setter bound to the text. A handle must not outlive its text, and writing through a const
 * handle still changes that text.
 */
#include "engine/text/localization/TextHandle.h"

#include "engine/render/WorldText.h"
#include "engine/text/localization/FontMaterialPack.h"
#include "engine/text/localization/Localization.h"
#include "engine/widgets/Text.h"

TextHandle::TextHandle(Text& text)
    : style(text),
      outlineWidth(text.outlineWidth),
      outlineColor(text.outlineColor),
      setText(std::bind_front(&Text::SetText, &text)) {}

TextHandle::TextHandle(WorldText& text)
    : style(text),
      outlineWidth(text.outlineWidth),
      outlineColor(text.outlineColor),
      setText(std::bind_front(&WorldText::SetText, &text)) {}

void TextHandle::UseFontOf(const LanguageObject& language, int materialId) const {
    style.font = language.fontGLT;
    if (const TextMaterial* material = Localization::Get().Material(language, materialId)) {
        // A material that sets only one of the two leaves the other as it was.
        outlineWidth = material->outlineWidth.value_or(outlineWidth);
        outlineColor = material->outlineColor.value_or(outlineColor);
    }
}
