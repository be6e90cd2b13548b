#pragma once

#include "engine/assets/Asset.h"

/// The store's earlier format, in which names and entries stand in parallel lists. As the asset
/// "SaveManager/Collections" it tells which current variable takes the place of each old one.
class OldSave : public Asset {
public:
    struct MValue2 {
        static void Describe(Schema<MValue2>& s);

        int Type = 0;
        /// In a save, the player's value.
        std::optional<std::string> defaultData;
        /// In the definitions, the GUID of the current variable.
        std::string idData;
    };

    struct Collection {
        static void Describe(Schema<Collection>& s);

        std::vector<std::string> m_keys;
        std::vector<MValue2> m_values;
    };

    struct MValue {
        static void Describe(Schema<MValue>& s);

        OldSave::Collection Collection;
    };

    struct Database {
        static void Describe(Schema<Database>& s);
        /// Whether every name has its entry.
        bool IsComplete() const;

        std::vector<std::string> m_keys;
        std::vector<MValue> m_values;
    };

    static void Describe(Schema<OldSave>& s);
    void CheckContent(ContentCheck& check) override;

    Database DataBase;
};

namespace OldSaveParser {

/// Copies the values of an old save into the player's. A text that cannot be read is logged, changes nothing and gives
/// false.
bool OnParse(std::string_view json, const OldSave& oldSaveCollection);

}  // namespace OldSaveParser
