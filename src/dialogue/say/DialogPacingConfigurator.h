#pragma once

#include "engine/flowchart/dialogs/SayDialog.h"
#include "engine/flowchart/dialogs/Writer.h"

/// A hook on a say dialog's object, through which the dialog can be paced for each line just before it is said.
class DialogPacingConfigurator : public Component {
public:
    void OnCreate() override {
        dialog = GetComponent<SayDialog>();
        dialogInput = GetComponent<DialogInput>();
        writer = GetComponent<Writer>();
    }

    virtual void ConfigurePacing(std::string_view finalText) = 0;

protected:
    Ref<SayDialog> dialog;
    Ref<DialogInput> dialogInput;
    Ref<Writer> writer;
};
