#pragma once

#include <set>

#include "engine/input/Pointer.h"

class Text;

/// Opens the links of its object's text, `<link=address>`, in the browser. It makes that text take taps.
class LinkOpener : public Component, public PointerDownHandler, public PointerUpHandler {
public:
    void OnCreate() override;
    void LateTick() override;
    void OnPointerDown(const PointerEvent& event) override;
    /// Opens a link only when it is the one that was pressed.
    void OnPointerUp(const PointerEvent& event) override;

    /// Recolours a link and its underline until the text changes or `ResetLinkColor` puts its own colours back.
    void SetLinkColor(int link, Color color);
    void ResetLinkColor(int link);

private:
    Ref<Text> textLabel;
    std::set<int> usedLinks;
    std::optional<int> hoveredLinkIndex;
    std::optional<int> pressedLinkIndex;
};
