#pragma once

#include "engine/assets/Asset.h"
#include "engine/text/localization/IndexObject.h"
#include "engine/text/localization/LanguageObject.h"
#include "engine/text/localization/ParametersObject.h"

class FontMaterialPack;

/// The languages of the game, and the tables that are made from their files in `strings/<code>/` when it loads.
class StringTables final : public Asset {
public:
    static void Describe(Schema<StringTables>& s);
    /// The asset "Localization"; without it, tables for English alone.
    static Ref<StringTables> Load();

    void OnLoaded() override;
    /// Every language must have every key, once, with the same parameters.
    void CheckContent(ContentCheck& check) override;

    std::optional<int> LanguageIndexOf(std::string_view code) const;

    IndexObject index;
    /// Never empty. The first is the fallback language.
    std::vector<LanguageObject> languages;
    ParametersObject commands;
    /// By language code.
    std::map<std::string, Ref<FontMaterialPack>> materialPacks;

private:
    void ReadLanguage(const IndexObject::LanguageDefinition& definition);
    void ReadCommands(int row, const Json& entry);

    std::vector<IndexObject::LanguageDefinition> definitions;
};
