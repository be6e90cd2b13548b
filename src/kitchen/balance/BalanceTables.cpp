/*
 * Gives the balance tables their lookup by level, their content checks, their field descriptions
 * and their registration. LevelColumn spells the column of a level for both sides: AtLevel reads
 * with it, and Rating_Info lists with it the columns that the level tables must have. Registration
 * ties the two together, so the number of records in Rating_Info decides how many levels each
 * level table has to cover.
 */
#include "kitchen/balance/BalanceTables.h"

#include <fmt/format.h>

#include "engine/assets/ContentCheck.h"
#include "engine/assets/Registry.h"
#include "engine/base/Log.h"

// Level 2 gives "level2". The number is not checked here; a level that no column matches shows up
// in the lookup.
std::string LevelColumn(int level) {
    return fmt::format("level{}", level);
}

// Leans on At throwing std::out_of_range for a missing row or column; another kind of exception
// would pass through to the caller. The result is empty after a fault, so callers must test it
// before use.
template <class T>
std::optional<T> LevelTable<T>::AtLevel(const std::string& row, int level) const {
    try {
        return At(row, LevelColumn(level));
    } catch (const std::out_of_range&) {
        Log::Fault("the table {} has nothing for {} at level {}", AssetName(), row, level);
        return std::nullopt;
    }
}

// Reports a table of the wrong size, and still defines its rows and columns, so that items which
// refer to them are not reported as well.
template <class T>
void LevelTable<T>::CheckContent(ContentCheck& check) {
    // The values are counted as one list: 3 rows and 5 columns need 15.
    if (table.InnerList().size() != table.Rows().size() * table.Columns().size()) {
        check.Problem(*this, "it needs one value for each row and column");
    }
    // The kinds built from this name must be spelled as RowKind and ColumnKind spell them,
    // including the " row" and " column" endings, or references to this table would find nothing.
    const std::string& type = GetTypeInfo().name;
    for (const std::string& row : table.Rows()) {
        check.NoteName("string", row, DefinedAt());
        check.Define(type + " row", row, DefinedAt());
    }
    for (const std::string& column : table.Columns()) check.Define(type + " column", column, DefinedAt());
}

// The template's longer methods are defined in this source file, so they exist just for the number
// types named here. A table of another type needs its own line.
template class LevelTable<int>;
template class LevelTable<float>;

// The base class holds the table, but each table has its own field key, so each class describes it
// itself. The pointer has to name the derived class, because the member is protected in the base.
void Ingredients_Costs::Describe(Schema<Ingredients_Costs>& s) {
    s.Field("ingredients_Costs", &Ingredients_Costs::table);
}

void Ingredients_RefreshRate::Describe(Schema<Ingredients_RefreshRate>& s) {
    s.Field("ingredients_RefreshRate", &Ingredients_RefreshRate::table);
}

void Ingredients_Uses::Describe(Schema<Ingredients_Uses>& s) {
    s.Field("ingredients_Uses", &Ingredients_Uses::table);
}

void Recipes_Costs::Describe(Schema<Recipes_Costs>& s) {
    s.Field("recipes_Costs", &Recipes_Costs::table);
}

void Recipes_rewards::Describe(Schema<Recipes_rewards>& s) {
    s.Field("recipes_rewards", &Recipes_rewards::table);
}

void Rating_InfoDefinition::Describe(Schema<Rating_InfoDefinition>& s) {
    s.Field("rating", &Rating_InfoDefinition::rating);
    s.Field("scoreLvlUp", &Rating_InfoDefinition::scoreLvlUp);
    s.Field("scoreLvlUp_2", &Rating_InfoDefinition::scoreLvlUp_2);
}

void Rating_Info::Describe(Schema<Rating_Info>& s) {
    s.Field("rating_Info", &Rating_Info::records);
}

// Counts the records and ignores their rating values: 5 records give "level0" to "level4", and an
// empty table gives no columns.
std::vector<std::string> Rating_Info::LevelColumns() const {
    std::vector<std::string> columns;
    columns.reserve(records.size());
    for (int level = 0; level < std::ssize(records); ++level) columns.push_back(LevelColumn(level));
    return columns;
}

// Each level has its own three fields, from lvl0 to lvl4. A further level needs new members in the
// struct and new lines here.
void Ingredients_InfoDefinition::Describe(Schema<Ingredients_InfoDefinition>& s) {
    s.Field("ingredientName", &Ingredients_InfoDefinition::ingredientName);
    s.Field("ratingRequired", &Ingredients_InfoDefinition::ratingRequired);
    s.Field("cost_lvl0", &Ingredients_InfoDefinition::cost_lvl0);
    s.Field("refreshRate_lvl0", &Ingredients_InfoDefinition::refreshRate_lvl0);
    s.Field("uses_lvl0", &Ingredients_InfoDefinition::uses_lvl0);
    s.Field("cost_lvl1", &Ingredients_InfoDefinition::cost_lvl1);
    s.Field("refreshRate_lvl1", &Ingredients_InfoDefinition::refreshRate_lvl1);
    s.Field("uses_lvl1", &Ingredients_InfoDefinition::uses_lvl1);
    s.Field("cost_lvl2", &Ingredients_InfoDefinition::cost_lvl2);
    s.Field("refreshRate_lvl2", &Ingredients_InfoDefinition::refreshRate_lvl2);
    s.Field("uses_lvl2", &Ingredients_InfoDefinition::uses_lvl2);
    s.Field("cost_lvl3", &Ingredients_InfoDefinition::cost_lvl3);
    s.Field("refreshRate_lvl3", &Ingredients_InfoDefinition::refreshRate_lvl3);
    s.Field("uses_lvl3", &Ingredients_InfoDefinition::uses_lvl3);
    s.Field("cost_lvl4", &Ingredients_InfoDefinition::cost_lvl4);
    s.Field("refreshRate_lvl4", &Ingredients_InfoDefinition::refreshRate_lvl4);
    s.Field("uses_lvl4", &Ingredients_InfoDefinition::uses_lvl4);
}

void Ingredients_Info::Describe(Schema<Ingredients_Info>& s) {
    s.Field("ingredients_Info", &Ingredients_Info::records);
}

void Ingredients_RatingRequiredDefinition::Describe(Schema<Ingredients_RatingRequiredDefinition>& s) {
    s.Field("ingredientName", &Ingredients_RatingRequiredDefinition::ingredientName);
    s.Field("ratingRequired", &Ingredients_RatingRequiredDefinition::ratingRequired);
    s.Field("pointsNeeded", &Ingredients_RatingRequiredDefinition::pointsNeeded);
}

void Ingredients_RatingRequired::Describe(Schema<Ingredients_RatingRequired>& s) {
    s.Field("ingredients_RatingRequired", &Ingredients_RatingRequired::records);
}

void RegisterBalanceTables(Registry& registry) {
    registry.Add<Ingredients_Costs, Ingredients_RefreshRate, Ingredients_Uses, Recipes_Costs, Recipes_rewards>();
    registry.Add<Rating_Info, Ingredients_Info, Ingredients_RatingRequired>();
    // From here on, each level table is tied to the levels of Rating_Info. A sixth record there
    // would ask all five tables for a "level5" column, and a new level table needs a line of its
    // own.
    registry.AddReference<Rating_Info>(ColumnKind<Ingredients_Costs>(), &Rating_Info::LevelColumns);
    registry.AddReference<Rating_Info>(ColumnKind<Ingredients_RefreshRate>(), &Rating_Info::LevelColumns);
    registry.AddReference<Rating_Info>(ColumnKind<Ingredients_Uses>(), &Rating_Info::LevelColumns);
    registry.AddReference<Rating_Info>(ColumnKind<Recipes_Costs>(), &Rating_Info::LevelColumns);
    registry.AddReference<Rating_Info>(ColumnKind<Recipes_rewards>(), &Rating_Info::LevelColumns);
}
