/*
 * Adds the flowchart, its variable kinds, its commands and the dialog types to the registry that
 * the caller passes in.
 */
#include "engine/flowchart/RegisterFlowchart.h"

#include "engine/assets/Registry.h"
#include "engine/flowchart/Flowchart.h"
#include "engine/flowchart/commands/FlowCommands.h"
#include "engine/flowchart/commands/InvokeCommand.h"
#include "engine/flowchart/commands/VariableCommands.h"
#include "engine/flowchart/dialogs/Character.h"
#include "engine/flowchart/dialogs/CustomTag.h"
#include "engine/flowchart/dialogs/MenuDialog.h"
#include "engine/flowchart/dialogs/SayDialog.h"
#include "engine/flowchart/dialogs/Typewriter.h"
#include "engine/flowchart/dialogs/Writer.h"

void RegisterFlowchart(Registry& registry) {
    registry.Add<Flowchart, BooleanVariable, IntegerVariable, FloatVariable, StringVariable>();
    // The abstract `ConditionCommand` and `MenuCommand` have no entry here, as neither can be
    // created by itself; a concrete subclass such as `StopCommand` has one.
    registry
        .Add<IfCommand, ElseCommand, EndCommand, SetCommand, CallCommand, StopCommand, WaitCommand, InvokeCommand>();
    registry.Add<Character, CustomTag, SayDialog, DialogInput, Writer, WriterAudio, Typewriter, MenuDialog>();
}
