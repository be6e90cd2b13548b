#pragma once

// The reading of a flowchart's variables and blocks, as docs/dialogue.md describes their file.

#include "engine/flowchart/Flowchart.h"

/// The flowchart of the object whose fields `reader` is filling. Its variables and the names of its blocks are known
/// before any command is read.
Ref<Flowchart> FlowchartBeingRead(const Json& where, Reader& reader);

/// A value made in code, which problems report at `place`.
Json JsonAt(Place place, Json value);
