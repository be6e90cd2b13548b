/*
 * Registers the widget, collider and layout types and ties them to the frame. The callbacks are
 * not added at once: HookIntoFrame is handed over for startup, and adds them to the input and
 * layout phases.
 */
#include "engine/widgets/RegisterWidgets.h"

#include "engine/App.h"
#include "engine/assets/Registry.h"
#include "engine/input/Collider.h"
#include "engine/input/EventSystem.h"
#include "engine/input/EventTrigger.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/CanvasGroup.h"
#include "engine/widgets/Dropdown.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/ScrollView.h"
#include "engine/widgets/Slider.h"
#include "engine/widgets/StayInView.h"
#include "engine/widgets/Text.h"
#include "engine/widgets/TextField.h"
#include "engine/widgets/Toggle.h"
#include "engine/widgets/layout/LayoutGroup.h"

namespace {

void DispatchInput() {
    Input& input = Service<Input>();
    input.BeginFrame();
    // Without a current EventSystem the input goes nowhere, and the warning is logged only when
    // there is a press to lose.
    if (const Ref<EventSystem> events = EventSystem::Current()) {
        events->Dispatch(input);
    } else if (input.PointerDown()) {
        Log::Warning("a press reached nothing, as no EventSystem is shown");
    }
}

void HookIntoFrame() {
    // Canvases are fitted twice: the window may have changed before the frame, and the camera moves during it.
    App::On(Phase::Input).Add(&Canvas::FitAll);
    // Belongs after the fit, since a press has to be matched against canvases that suit the
    // present window.
    App::On(Phase::Input).Add(&DispatchInput);
    App::On(Phase::Layout).Add(&Canvas::FitAll);
    // Layouts take their room from the canvases, so they are rebuilt after the second fit.
    App::On(Phase::Layout).Add(&RebuildShownLayouts);
}

}  // namespace

void RegisterWidgets(Registry& registry) {
    registry.Add<EventSystem, EventTrigger, BoxCollider, CircleCollider>();
    registry.Add<Canvas, CanvasGroup, ClipMask, Cutout, Image, Text, StayInView>();
    registry.Add<Button, Toggle, ToggleGroup, Slider, Dropdown, TextField, ScrollView>();
    registry.Add<RowLayout, ColumnLayout, GridLayout, LayoutElement, ContentFitter>();
    registry.AtStartup(&HookIntoFrame);
}
