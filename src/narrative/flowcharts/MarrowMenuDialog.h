#pragma once

#include "engine/flowchart/dialogs/MenuDialog.h"

class Canvas;

/// The game's menu dialog. While one is shown, the back key does nothing.
class MarrowMenuDialog final : public MenuDialog {
public:
    static void Describe(Schema<MarrowMenuDialog>& s);

    void OnCreate() override;

    Ref<::Canvas> Canvas() const { return canvas; }

private:
    Ref<::Canvas> canvas;
};
