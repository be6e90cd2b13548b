/*
 * Binds a cell's scene fields and switches its edge and visibility; of the fields, only the icon
 * is required.
 */
#include "meta/catalogue/CatalogueRow.h"

#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"

void CatalogueRow::Describe(Schema<CatalogueRow>& s) {
    s.Field("icon", &CatalogueRow::icon).Required();
    s.Field("lockGO", &CatalogueRow::lockGO);
    s.Field("priceText", &CatalogueRow::priceText);
    s.Field("spriteIndex", &CatalogueRow::spriteIndex);
    s.Field("selectedEdge", &CatalogueRow::selectedEdge);
}

// None and Normal look the same here: both switch the edge off.
void CatalogueRow::SetColor(EdgeColor color) {
    if (selectedEdge) selectedEdge->SetActive(color == EdgeColor::Selected);
}

void CatalogueRow::Show(bool shown) {
    Owner().SetActive(shown);
    icon->Owner().SetActive(shown);
}
