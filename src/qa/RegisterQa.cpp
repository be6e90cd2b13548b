/*
 * Makes the QA components known to the engine's Registry in one call, grouped roughly into
 * replayed input, debug aids, recording, replay views and test scenes.
 */
#include "qa/RegisterQa.h"

#include "engine/assets/Registry.h"
#include "qa/debug/PointerInput.h"
#include "qa/debug/TimeDebug.h"
#include "qa/debug/TouchPoint.h"
#include "qa/recorder/DragAndDropUI.h"
#include "qa/recorder/RecordInputsView.h"
#include "qa/recorder/ReplaySystemView.h"
#include "qa/recorder/SaveReplayInputs.h"
#include "qa/recorder/WriteReplayInputs.h"
#include "qa/replay/PanZoom.h"
#include "qa/replay/ReadReplayInputs.h"
#include "qa/replay/VirtualKeyBoard.h"
#include "qa/replay/VirtualTouch.h"
#include "qa/scenes/AdsTest.h"
#include "qa/scenes/CheckGlyphtextFont.h"
#include "qa/scenes/DataHolders.h"
#include "qa/scenes/ManagersTest.h"
#include "qa/scenes/ScreenTakerExample.h"
#include "qa/scenes/TestSaveManager.h"
#include "qa/scenes/TestTradeScript.h"
#include "qa/scenes/TimeTest.h"

void RegisterQa(Registry& registry) {
    registry.Add<VirtualTouch, PanZoom, VirtualKeyBoard, KeyboardButtonKey, ReadReplayInputs>();
    registry.Add<PointerInput, TimeDebug, TouchPoint>();
    registry.Add<WriteReplayInputs, SaveReplayInputs, RecordInputsView, DragAndDropUI>();
    registry.Add<ReplaySystemView, ReplayToolCheatView, ReplayFileControllerView>();
    // The list names types, which need not match a header's name: `test`, `arrayTest` and
    // `SheetToScript` also come in through the includes above, so look for such types before
    // dropping an include that seems unused.
    registry.Add<ManagersTest, TimeTest, TestSaveManager, test, CheckGlyphtextFont, ScreenTakerExample>();
    registry.Add<arrayTest, SheetToScript, Moorglade::testTradeScript>();
}
