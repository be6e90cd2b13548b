#pragma once

#include "engine/scene/Component.h"

class Image;
class Recipe;
class Sprite;
class SpriteRenderer;

/// A picture of a recipe, put together from what its ingredients call for. One serves a whole family of dishes.
class Order : public Component {
public:
    /// The picture to show for an ingredient. The recipe's last ingredient that has one decides.
    struct Base {
        static void Describe(Schema<Base>& s);

        std::string name;
        Ref<Sprite> sprite;
    };

    /// An object that is switched on for an ingredient.
    struct Extra {
        static void Describe(Schema<Extra>& s);

        std::string name;
        Ref<GameObject> go;
    };

    static void Describe(Schema<Order>& s);

protected:
    Ref<Sprite> SetBase() const;
    void SetExtras() const;

    Ref<Recipe> recipe;

private:
    std::vector<Base> bases;
    std::vector<Extra> extras;
};

/// The cooked dish on the board, of the recipe that was stacked.
class FinishedOrder : public Order {
public:
    static constexpr std::string_view kTag = "FinishedOrder";

    static void Describe(Schema<FinishedOrder>& s);
    /// Whether the object exists and is such a dish.
    static bool Is(Ref<GameObject> object) { return object && object->Tag() == kTag; }

    void OnCreate() override;
    void OnStart() override;

    Ref<Recipe> finishedRecipe() const { return recipe; }

private:
    std::vector<Ref<SpriteRenderer>> baseSprites;
};

/// A recipe's picture on a canvas.
class UIOrder : public Order {
public:
    static void Describe(Schema<UIOrder>& s);

    void OnStart() override;

    /// Call it before the picture's first frame.
    void SetRecipe(Ref<Recipe> value) { recipe = value; }

private:
    Ref<Image> baseImage;
};
