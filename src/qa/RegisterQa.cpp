#include "qa/RegisterQa.h"

#include "engine/assets/Registry.h"
#include "qa/debug/PointerInput.h"
#include "qa/debug/TimeDebug.h"
#include "qa/debug/TouchPoint.h"
#include "qa/replay/PanZoom.h"
#include "qa/replay/ReadReplayInputs.h"
#include "qa/replay/VirtualKeyBoard.h"
#include "qa/replay/VirtualTouch.h"

void RegisterQa(Registry& registry) {
    registry.Add<VirtualTouch, PanZoom, VirtualKeyBoard, KeyboardButtonKey, ReadReplayInputs>();
    registry.Add<PointerInput, TimeDebug, TouchPoint>();
}
