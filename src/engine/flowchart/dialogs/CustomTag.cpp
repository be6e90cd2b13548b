/*
 * Swaps a writer's own tags for their replacements in a text.
 */
#include "engine/flowchart/dialogs/CustomTag.h"

#include "engine/base/Strings.h"

void CustomTag::Describe(Schema<CustomTag>& s) {
    s.Field("tagStartSymbol", &CustomTag::tagStartSymbol).Required();
    s.Field("tagEndSymbol", &CustomTag::tagEndSymbol);
    s.Field("replaceTagStartWith", &CustomTag::replaceTagStartWith);
    s.Field("replaceTagEndWith", &CustomTag::replaceTagEndWith);
}

std::string CustomTag::Apply(std::string text) const {
    text = Strings::Replace(text, tagStartSymbol, replaceTagStartWith);
    // With no end replacement the end symbol stays as written, whereas an empty start replacement
    // is still applied.
    if (tagEndSymbol.empty() || replaceTagEndWith.empty()) return text;
    return Strings::Replace(text, tagEndSymbol, replaceTagEndWith);
}
