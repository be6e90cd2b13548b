#pragma once

#include "engine/text/localization/LocalizedText.h"

class Text;

/// A localized text that also takes its language's font and material, and is aligned the way that the language runs.
class LocalizeMarrowText : public LocalizedText {
public:
    static void Describe(Schema<LocalizeMarrowText>& s);

    static bool IsAlignmentLeft(TextAlignment alignment);
    static bool IsAlignmentRight(TextAlignment alignment);
    static bool IsOppositeDirection(TextAlignment alignment, TextDirection direction);

    int MaterialId = 0;

protected:
    void SetText(const TextHandle& component, std::string value, bool fallbackText) override;
    /// A text that is right-aligned by design needs `keepAlignment`, or a left-to-right language turns it left.
    void UpdateAlignment(const TextHandle& component, TextDirection direction) override;
};

/// For a `Text` on a canvas.
class LocalizeMarrowTextCanvas final : public LocalizeMarrowText {
    std::optional<TextHandle> FindText() const override;
};

/// For a `WorldText`.
class LocalizeMarrowTextWorld : public LocalizeMarrowText {
    std::optional<TextHandle> FindText() const override;
};

class LocalizeMarrowTextShape final : public LocalizeMarrowTextWorld {};

/// Gives the current language's font to a text that code fills.
class LocalizeMarrowTextFont final : public Component {
public:
    static void Describe(Schema<LocalizeMarrowTextFont>& s);

    void OnShown() override { SetFont(); }
    void SetFont();

    int MaterialId = 0;

private:
    /// The one on this object when empty.
    Ref<Text> text;
};
