#pragma once

#include "engine/scene/Component.h"

class Button;
class Text;
class TextField;

/// The record panel: record and stop, the recording time, and the upload panel that sends the last recording to the
/// cheats server under a name and a description, or plays a macro of the server by its number. It steps aside while
/// a replay plays.
class RecordInputsView : public Component {
public:
    static void Describe(Schema<RecordInputsView>& s);

    void OnCreate() override;
    void Tick() override;

    void StartRecording();
    void StopRecording();
    /// Shows record or stop, whichever the panel was not showing.
    void SwitchButtons();
    /// Sends the store's macro, and shows the number that the server gave it.
    void UploadMacro();
    /// Plays the macro whose number the tester typed, and hides the panel.
    void DownloadMacro();
    void CancelMacro();

private:
    void OnReading(bool reading);
    void OnUploaded(int id);

    Ref<Text> timer;
    Ref<Button> recButton;
    Ref<Button> stopRectButton;
    Ref<Button> uploadMacroButton;
    Ref<Button> cancelMacroButton;
    Ref<Button> downloadMacroButton;
    Ref<GameObject> saveReplay;
    Ref<GameObject> menuMacros;
    Ref<GameObject> recUI;
    Ref<GameObject> topMenu;
    Ref<TextField> userName;
    Ref<TextField> descriptionFile;
    Ref<TextField> macroId;
    bool isRecording = false;
};
