/*
 * Lists the fields of three data classes under the names that data uses for them; there is no
 * other logic.
 */
#include "qa/scenes/DataHolders.h"

void arrayTest::Describe(Schema<arrayTest>& s) {
    s.Field("level", &arrayTest::level);
    s.Field("gacha_Monedas_Min", &arrayTest::gacha_Monedas_Min);
    s.Field("gacha_Monedas_Max", &arrayTest::gacha_Monedas_Max);
    s.Field("dad", &arrayTest::dad);
    s.Field("test", &arrayTest::test);
}

void sheet::Describe(Schema<sheet>& s) {
    // These fields are private; `Describe` can point to them because it is a member of the class.
    s.Field("name", &sheet::name);
    s.Field("gid", &sheet::gid);
    s.Field("enabled", &sheet::enabled);
    s.Field("guid", &sheet::guid);
}

void SheetToScript::Describe(Schema<SheetToScript>& s) {
    s.Field("sheetURL", &SheetToScript::sheetURL);
    s.Field("sheets", &SheetToScript::sheets);
}
