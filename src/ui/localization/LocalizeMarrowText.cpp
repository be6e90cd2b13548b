/*
 * Writes localized texts with the font and material of their language, and flips their side when
 * the language runs the other way. The canvas and world variants differ only in the kind of widget
 * that they look for. A separate component sets just the font, for texts whose words come from
 * elsewhere.
 */
#include "ui/localization/LocalizeMarrowText.h"

#include "engine/render/WorldText.h"
#include "engine/widgets/Text.h"

namespace {

struct MirrorPair {
    TextAlignment left;
    TextAlignment right;
};

// Alignments that are not in this table, such as centred ones, count as neither left nor right,
// and `Mirrored` returns them unchanged.
constexpr MirrorPair kMirrorPairs[] = {
    {TextAlignment::TopLeft, TextAlignment::TopRight},
    {TextAlignment::Left, TextAlignment::Right},
    {TextAlignment::BottomLeft, TextAlignment::BottomRight},
};

TextAlignment Mirrored(TextAlignment alignment) {
    for (const auto [left, right] : kMirrorPairs) {
        if (alignment == left) return right;
        if (alignment == right) return left;
    }
    return alignment;
}

}  // namespace

void LocalizeMarrowText::Describe(Schema<LocalizeMarrowText>& s) {
    s.Extends<LocalizedText>();
    s.Field("MaterialId", &LocalizeMarrowText::MaterialId);
}

bool LocalizeMarrowText::IsAlignmentLeft(TextAlignment alignment) {
    return std::ranges::count(kMirrorPairs, alignment, &MirrorPair::left) > 0;
}

bool LocalizeMarrowText::IsAlignmentRight(TextAlignment alignment) {
    return std::ranges::count(kMirrorPairs, alignment, &MirrorPair::right) > 0;
}

bool LocalizeMarrowText::IsOppositeDirection(TextAlignment alignment, TextDirection direction) {
    // Any direction other than right-to-left is treated as left-to-right.
    return direction == TextDirection::RightToLeft ? IsAlignmentLeft(alignment) : IsAlignmentRight(alignment);
}

void LocalizeMarrowText::SetText(const TextHandle& component, std::string value, bool fallbackText) {
    const Localization& localization = Localization::Get();
    // A text that fell back to another language needs that language's font, since the current
    // one's may lack its characters.
    component.UseFontOf(fallbackText ? localization.FallbackLanguage() : localization.CurrentLanguage(), MaterialId);
    component.SetText(std::move(value));
}

void LocalizeMarrowText::UpdateAlignment(const TextHandle& component, TextDirection direction) {
    // A reference, so that the assignment below changes the widget's own style. In a right-to-left
    // language `TopLeft` becomes `TopRight`; a second call finds nothing opposite and leaves it,
    // and a left-to-right language turns it back.
    TextAlignment& alignment = component.Style().alignment;
    if (IsOppositeDirection(alignment, direction)) alignment = Mirrored(alignment);
}

std::optional<TextHandle> LocalizeMarrowTextCanvas::FindText() const {
    return FindTextOfKind<Text>();
}

std::optional<TextHandle> LocalizeMarrowTextWorld::FindText() const {
    return FindTextOfKind<WorldText>();
}

void LocalizeMarrowTextFont::Describe(Schema<LocalizeMarrowTextFont>& s) {
    s.Field("text", &LocalizeMarrowTextFont::text);
    s.Field("MaterialId", &LocalizeMarrowTextFont::MaterialId);
}

void LocalizeMarrowTextFont::SetFont() {
    if (!text) text = GetComponent<Text>();
    TextHandle(*text).UseFontOf(Localization::Get().CurrentLanguage(), MaterialId);
}
