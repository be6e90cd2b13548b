#pragma once

/// The kinds of inventory. Each name is also the save collection of its items' counts, and each number is a part of its
/// products' catalogue indices, so neither may change.
enum class eInventoryType {
    System,
    Items,
    Currency,
    Tables,
    WallDecorations,
    FloorDecorations,
    Employees,
    Customers,
    Walls,
    Floors,
    Doors,
    Ingredients,
    MainBar,
    BrokenTiers,
    KelpBelt,
    Recipes,
    EmployeePlaces,
    MainTable,
    Restaurants,
    IngredientsR2,
    RecipesR2,
};
