#pragma once

#include <functional>
#include <string>

#include "engine/text/TextStyle.h"

class Text;
class WorldText;
struct LanguageObject;

/// A text of either kind, on a canvas or in the world, for the length of a call.
class TextHandle {
public:
    TextHandle(Text& text);
    TextHandle(WorldText& text);

    void SetText(std::string value) const { setText(std::move(value)); }
    /// Takes the language's font, and that material of its pack if there is one.
    void UseFontOf(const LanguageObject& language, int materialId) const;
    TextStyle& Style() const { return style; }

private:
    TextStyle& style;
    float& outlineWidth;
    Color& outlineColor;
    std::function<void(std::string)> setText;
};
