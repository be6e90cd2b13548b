#pragma once

// Notes that tell an authoring tool how to show a field. The game reads none of them.

#include <string>
#include <typeindex>

struct IconInfoAttribute {
    std::string tooltip;
};

struct ReadOnlyAttribute {};
/// The number is a layer.
struct LayerAttribute {};
struct DateAttribute {};
/// The field holds a member of an `Enumeration`.
struct EnumerationAttribute {};
struct EnumPopupAttribute {};

struct CustomHeaderAttribute {
    enum class Style { Normal, Bold, Italic, BoldAndItalic };
    static constexpr float kDefaultSpacing = 8;

    CustomHeaderAttribute(std::string text, float spacing, Style style)
        : text(std::move(text)), spacing(spacing), style(style) {}
    CustomHeaderAttribute(std::string text, Style style)
        : CustomHeaderAttribute(std::move(text), kDefaultSpacing, style) {}

    std::string text;
    float spacing;
    Style style;
};

struct CustomAssetCreationInfoAttribute {
    /// The type of asset that the descriptor makes.
    std::type_index TargetType;
};
