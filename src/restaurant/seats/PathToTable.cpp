/*
 * Adds the two side flags to the settings that BasicSplineMovement describes.
 */
#include "restaurant/seats/PathToTable.h"

void PathToTable::Describe(Schema<PathToTable>& s) {
    s.Extends<BasicSplineMovement>();
    s.Field("pathIsRight", &PathToTable::pathIsRight);
    s.Field("seatIsRight", &PathToTable::seatIsRight);
}
