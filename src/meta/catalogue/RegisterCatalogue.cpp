#include "meta/catalogue/RegisterCatalogue.h"

#include "engine/assets/Registry.h"
#include "kitchen/recipes/Recipe.h"
#include "meta/catalogue/PopupClientsManager.h"
#include "meta/catalogue/PopupCookbook.h"
#include "staff/decoration/DecorationItemManager.h"

void RegisterCatalogue(Registry& registry) {
    registry.Add<PopupClientsManager, PopupCookbook>();
    registry.AddReference<Recipe>(std::string(PopupCookbook::kEntryKind),
                                  [](const Recipe& recipe) { return std::vector{recipe.AssetPath()}; });
}
