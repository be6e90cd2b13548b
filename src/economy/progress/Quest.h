/*
 * Defines two closed sets of named constants, the kinds of deed and the types of quest, each
 * pairing a number with a name. The codec lets a kind travel through JSON by its number, so
 * renaming a constant leaves written data readable, while renumbering it changes what that data
 * means.
 */
#pragma once

#include "core/collections/Enumeration.h"

/// A kind of deed that quests count. Saves hold the ids, so each keeps its own.
class Quest : public EnumerationOf<Quest> {
public:
    using EnumerationOf::EnumerationOf;

    static const Quest PurchaseDecoration;
    static const Quest IngredientUpgrade;
    static const Quest Promote;
    static const Quest PurchaseOutfit;
    static const Quest RepairDecoration;
    static const Quest RecipeUpgrade;
    static const Quest TalkWithEmployee;
    static const Quest PrepareRecipeSashimi;
    static const Quest PrepareRecipeMaki;
    static const Quest PrepareRecipeNigiri;
    static const Quest PrepareRecipeRamenNormal;
    static const Quest PrepareRecipeRamenSpicy;
    static const Quest PrepareRecipeRamenSplit;
};

// The constants are declared in the class and defined here because a class is incomplete inside
// its own body. A new kind needs both lines and an unused id; 0 to 12 are taken.
inline const Quest Quest::PurchaseDecoration{0, "PurchaseDecoration"};
inline const Quest Quest::IngredientUpgrade{1, "IngredientUpgrade"};
inline const Quest Quest::Promote{2, "Promote"};
inline const Quest Quest::PurchaseOutfit{3, "PurchaseOutfit"};
inline const Quest Quest::RepairDecoration{4, "RepairDecoration"};
inline const Quest Quest::RecipeUpgrade{5, "RecipeUpgrade"};
inline const Quest Quest::TalkWithEmployee{6, "TalkWithEmployee"};
inline const Quest Quest::PrepareRecipeSashimi{7, "PrepareRecipeSashimi"};
inline const Quest Quest::PrepareRecipeMaki{8, "PrepareRecipeMaki"};
inline const Quest Quest::PrepareRecipeNigiri{9, "PrepareRecipeNigiri"};
inline const Quest Quest::PrepareRecipeRamenNormal{10, "PrepareRecipeRamenNormal"};
inline const Quest Quest::PrepareRecipeRamenSpicy{11, "PrepareRecipeRamenSpicy"};
inline const Quest Quest::PrepareRecipeRamenSplit{12, "PrepareRecipeRamenSplit"};

/// Saved as `{"id": 2}`. Content may also write the name.
template <>
struct Codec<Quest> : CopiedByValue<Quest> {
    static void Read(Quest& value, const Json& json, Reader& reader);
    static Json Write(const Quest& value);
};

// These ids are counted apart from those of `Quest`: 1 is `Milestone` here and `IngredientUpgrade`
// there.
class QuestType : public EnumerationOf<QuestType> {
public:
    using EnumerationOf::EnumerationOf;

    static const QuestType Repeatable;
    static const QuestType Milestone;
    static const QuestType Tutorial;
};

inline const QuestType QuestType::Repeatable{0, "Repeatable"};
inline const QuestType QuestType::Milestone{1, "Milestone"};
inline const QuestType QuestType::Tutorial{2, "Tutorial"};
