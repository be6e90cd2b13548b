/*
 * Exposes the fields that DrawOrder builds its sort keys from, and reads a layer from its name.
 */
#include "engine/render/Drawable.h"

void Sorted::Describe(Schema<Sorted>& s) {
    s.Field("sortingLayer", &Sorted::sortingLayer);
    s.Field("sortingOrder", &Sorted::sortingOrder);
    s.Field("sortByY", &Sorted::sortByY);
}

void Sorted::SetSortingLayerName(std::string_view name) {
    sortingLayer = ParseEnum<SortingLayer>(name).value_or(SortingLayer::Default);
}
