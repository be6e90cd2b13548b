#pragma once

/// The kinds of unlocked thing that the unlock celebration tells apart.
enum class BfdType { Employee, Outfit, Ingredient, Furniture, SeasonFurniture, Other };
