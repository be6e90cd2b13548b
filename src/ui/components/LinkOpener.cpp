/*
 * Follows which link of a text lies under the pointer and opens one when a press and its release
 * fall on the same link. The press stores the link's index, and the release takes it back and
 * compares it. The object needs a `Text` component, which is fetched at creation and used
 * unchecked by every other method.
 */
#include "ui/components/LinkOpener.h"

#include "device/Links.h"
#include "engine/widgets/Text.h"

void LinkOpener::OnCreate() {
    textLabel = GetComponent<Text>();
    textLabel->raycastTarget = true;
}

void LinkOpener::LateTick() {
    hoveredLinkIndex = textLabel->LinkAt(Service<Input>().PointerPosition());
}

void LinkOpener::OnPointerDown(const PointerEvent& event) {
    pressedLinkIndex = textLabel->LinkAt(event.position);
    if (pressedLinkIndex) hoveredLinkIndex = pressedLinkIndex;
}

void LinkOpener::OnPointerUp(const PointerEvent& event) {
    // Taking the index out clears it on every path, so a release that opens nothing cannot leave a
    // press behind for the next one.
    const std::optional<int> link = std::exchange(pressedLinkIndex, std::nullopt);
    // A list that takes the press over for a drag releases it too, and that is no tap.
    if (!link || event.dragging || link != textLabel->LinkAt(event.position)) return;
    usedLinks.insert(*link);
    Service<Links>().Open(textLabel->Layout().Links()[*link].id);
}

void LinkOpener::SetLinkColor(int link, Color color) {
    textLabel->Layout().SetLinkColor(link, color);
}

void LinkOpener::ResetLinkColor(int link) {
    textLabel->Layout().SetLinkColor(link, std::nullopt);
}
