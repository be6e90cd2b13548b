#pragma once

#include "core/collections/BidimensionalArray.h"
#include "engine/assets/Asset.h"

class Registry;

/// A number for each product and level. Rows are the products' description keys, and columns "level0", "level1" ...
template <class T>
class LevelTable : public Asset {
public:
    const BidimensionalArray<T>& Data() const { return table; }
    operator const BidimensionalArray<T>&() const { return table; }
    operator std::vector<std::vector<T>>() const { return table.ToArray(); }

    /// Throws for a key that the table lacks.
    T At(const std::string& row, const std::string& column) const { return table.At(row, column); }
    /// A cell that the table lacks is a fault, and gives none.
    std::optional<T> AtLevel(const std::string& row, int level) const;

    /// Its rows and columns are the content check's names of the kinds `RowKind<Table>()` and `ColumnKind<Table>()`,
    /// which the items that it serves and the levels of `Rating_Info` need.
    void CheckContent(ContentCheck& check) override;

protected:
    BidimensionalArray<T> table;
};

/// The content check's kind of a table's rows: "Recipes_rewards row".
template <class Table>
std::string RowKind() {
    return TypeName(typeid(Table)) + " row";
}

/// The content check's kind of a table's columns: "Recipes_rewards column".
template <class Table>
std::string ColumnKind() {
    return TypeName(typeid(Table)) + " column";
}

/// The column of a level table that holds a level: "level2".
std::string LevelColumn(int level);

/// Coins to raise an ingredient from a level to the next.
class Ingredients_Costs : public LevelTable<float> {
public:
    static void Describe(Schema<Ingredients_Costs>& s);
};

/// Seconds of an ingredient button's cooldown.
class Ingredients_RefreshRate : public LevelTable<float> {
public:
    static void Describe(Schema<Ingredients_RefreshRate>& s);
};

/// Uses of an ingredient button before its cooldown.
class Ingredients_Uses : public LevelTable<int> {
public:
    static void Describe(Schema<Ingredients_Uses>& s);
};

/// Coins to raise a recipe from a level to the next.
class Recipes_Costs : public LevelTable<float> {
public:
    static void Describe(Schema<Recipes_Costs>& s);
};

/// Coins that a customer pays for a recipe.
class Recipes_rewards : public LevelTable<float> {
public:
    static void Describe(Schema<Recipes_rewards>& s);
};

/// A list of records, one for each row of a sheet.
template <class Record>
class RecordTable : public Asset {
public:
    const std::vector<Record>& Data() const { return records; }
    operator const std::vector<Record>&() const { return records; }
    const Record& operator[](int index) const { return records.at(index); }

protected:
    std::vector<Record> records;
};

struct Rating_InfoDefinition {
    static void Describe(Schema<Rating_InfoDefinition>& s);

    int rating = 0;
    int scoreLvlUp = 0;
    int scoreLvlUp_2 = 0;
};

/// It has as many records as an ingredient or a recipe has levels, so the level tables need a column for each.
class Rating_Info : public RecordTable<Rating_InfoDefinition> {
public:
    static void Describe(Schema<Rating_Info>& s);

    /// "level0" up to the highest level that an upgrade reaches.
    std::vector<std::string> LevelColumns() const;
};

struct Ingredients_InfoDefinition {
    static void Describe(Schema<Ingredients_InfoDefinition>& s);

    std::string ingredientName;
    int ratingRequired = 0;
    float cost_lvl0 = 0, cost_lvl1 = 0, cost_lvl2 = 0, cost_lvl3 = 0, cost_lvl4 = 0;
    float refreshRate_lvl0 = 0, refreshRate_lvl1 = 0, refreshRate_lvl2 = 0, refreshRate_lvl3 = 0, refreshRate_lvl4 = 0;
    int uses_lvl0 = 0, uses_lvl1 = 0, uses_lvl2 = 0, uses_lvl3 = 0, uses_lvl4 = 0;
};

class Ingredients_Info : public RecordTable<Ingredients_InfoDefinition> {
public:
    static void Describe(Schema<Ingredients_Info>& s);
};

struct Ingredients_RatingRequiredDefinition {
    static void Describe(Schema<Ingredients_RatingRequiredDefinition>& s);

    std::string ingredientName;
    int ratingRequired = 0;
    int pointsNeeded = 0;
};

class Ingredients_RatingRequired : public RecordTable<Ingredients_RatingRequiredDefinition> {
public:
    static void Describe(Schema<Ingredients_RatingRequired>& s);
};

void RegisterBalanceTables(Registry& registry);
