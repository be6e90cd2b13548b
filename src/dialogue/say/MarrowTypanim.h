#pragma once

// The variant of the say dialog in which the text's own typewriter, rather than the writer, sets the pace.

#include "engine/flowchart/dialogs/Typewriter.h"
#include "engine/flowchart/dialogs/Writer.h"
#include "narrative/flowcharts/MarrowSayDialog.h"

class MarrowFlowtaleTypanimPlayer final : public Typewriter {
public:
    void OnCreate() override;

    void OnStartFlowtaleTypewriter();
    void ResetTypewriter();

    bool TypewriterStarted() const { return typewriterStarted; }
    bool TypewriterFinished() const { return typewriterFinished; }
    /// From the start of a line until the player's tap after all of it is shown, or until the line ends without one.
    bool IsTyping() const { return isTyping; }

private:
    bool typewriterStarted = false;
    bool typewriterFinished = true;
    bool isTyping = false;
};

class MarrowTypanimWriter final : public Writer {
public:
    static void Describe(Schema<MarrowTypanimWriter>& s);

    void OnCreate() override;
    void OnNextLineEvent() override;

private:
    void OnFlowtaleWriterInput();

    Ref<MarrowFlowtaleTypanimPlayer> textAnimator;
};

class MarrowTypanimSayDialog final : public MarrowSayDialog {
public:
    static void Describe(Schema<MarrowTypanimSayDialog>& s);

    void OnCreate() override;

private:
    bool IsBusy() const override { return textAnimator->IsTyping() || HasLines(); }
    Routine DoSay(SayLine line) override;
    void OnFlowtaleWriterStates(Writer& anyWriter, WriterState writerState);

    Ref<MarrowFlowtaleTypanimPlayer> textAnimator;
};
