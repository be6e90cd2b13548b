#pragma once

#include <map>
#include <vector>

#include "engine/input/Pointer.h"

/// Turns what the pointers do into calls on the objects under them, and knows which widget is selected.
/// Nothing can be tapped without one. Of several, the one shown first does the work.
class EventSystem : public Component {
public:
    /// Empty when none is shown.
    static Ref<EventSystem> Current();

    void OnShown() override;
    void OnHidden() override;

    /// Delivers this frame's input. The engine calls it.
    void Dispatch(Input& input);
    /// Delivers one step at once, for a pointer that does not come through `Input`. Returns the pointer as it then is.
    PointerEvent Deliver(const PointerStep& step);

    /// The widget that was last pressed; a press anywhere else clears it.
    Ref<GameObject> Selected() const { return selected; }
    void SetSelected(Ref<GameObject> object);

private:
    struct Tracked {
        PointerEvent event;
        Ref<GameObject> clickable;
        std::vector<Ref<GameObject>> hovered;
        bool held = false;
    };

    void Press(Tracked& pointer);
    void Drag(Tracked& pointer);
    void Release(Tracked& pointer, bool cancelled);
    void Hover(Tracked& pointer, Ref<GameObject> over);

    /// Entries are never erased, so a handler may deliver steps of its own.
    std::map<int, Tracked> pointers;
    Ref<GameObject> selected;
};

/// A widget that a press selects.
struct SelectionHandler {
    // Empty for a widget that looks the same selected or not.
    virtual void OnSelectionChanged(bool /*selected*/) {}
    // Empty for a widget that takes no keys.
    /// While it is selected, in each frame with keystrokes, before any `Tick` can see the keys.
    virtual void OnKeystrokes(Input&) {}
};
