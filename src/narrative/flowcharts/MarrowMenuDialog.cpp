/*
 * Sets up the game's menu dialog, taking the canvas on its own object when none was authored.
 */
#include "narrative/flowcharts/MarrowMenuDialog.h"

#include "engine/widgets/Canvas.h"

void MarrowMenuDialog::Describe(Schema<MarrowMenuDialog>& s) {
    s.Extends<MenuDialog>();
    s.Field("canvas", &MarrowMenuDialog::canvas);
}

void MarrowMenuDialog::OnCreate() {
    MenuDialog::OnCreate();
    if (!canvas) canvas = GetComponent<::Canvas>();
}
