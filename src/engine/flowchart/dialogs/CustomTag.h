#pragma once

#include "engine/scene/Component.h"

/// A writer's shorthand, such as "{hint}" and "{/hint}" for a colour. It holds while it is shown.
class CustomTag final : public Component {
public:
    static void Describe(Schema<CustomTag>& s);
    static inline PerApp<std::vector<Ref<CustomTag>>> activeCustomTags;

    void OnShown() override { activeCustomTags->emplace_back(this); }
    void OnHidden() override { std::erase(*activeCustomTags, this); }

    /// Replaces every start symbol, and every end symbol if both it and its replacement are given.
    std::string Apply(std::string text) const;

    std::string tagStartSymbol;
    std::string tagEndSymbol;
    std::string replaceTagStartWith;
    std::string replaceTagEndWith;
};
