/*
 * Sorts finger steps into gestures by comparing where fingers landed with where they lift. `Feed`
 * keeps the list of fingers that are down, in landing order, and passes a lift to `Lift`, the one
 * place where a gesture is made. Steps must arrive in order, since a move or lift of an unknown
 * finger is ignored.
 */
#include "qa/recorder/TouchGestures.h"

#include <algorithm>

std::optional<RecordedGesture> TouchGestures::Feed(const PointerStep& step) {
    const auto finger = std::ranges::find(down, step.id, &Finger::id);
    switch (step.kind) {
        case PointerStep::Kind::Down:
            if (finger != down.end()) {
                finger->position = step.position;
                return std::nullopt;
            }
            down.push_back({step.id, step.position});
            if (down.size() == 1) {
                startTouchPosition = step.position;
                isPinch = false;
            } else if (down.size() == 2) {
                isPinch = false;
                // The first finger may have moved already, so its pinch distance counts from where
                // it is when the second lands.
                touchZeroStartPos = down[0].position;
                touchOneStartPos = down[1].position;
            }
            return std::nullopt;
        case PointerStep::Kind::Move:
            if (finger != down.end()) finger->position = step.position;
            return std::nullopt;
        case PointerStep::Kind::Up:
            if (finger == down.end()) return std::nullopt;
            finger->position = step.position;
            return Lift(finger);
        case PointerStep::Kind::Cancel:
            if (finger != down.end()) down.erase(finger);
            return std::nullopt;
    }
    return std::nullopt;
}

std::optional<RecordedGesture> TouchGestures::Lift(std::vector<Finger>::iterator finger) {
    std::optional<RecordedGesture> gesture;
    // The lifting finger is still in the list, so a size of 2 means that one of two is going up.
    // With three or more down, a lift completes nothing.
    if (down.size() == 2) {
        touchZeroEndPos = down[0].position;
        touchOneEndPos = down[1].position;
        const bool bothMoved = glm::distance(touchZeroStartPos, touchZeroEndPos) > kPinchPixels &&
                               glm::distance(touchOneStartPos, touchOneEndPos) > kPinchPixels;
        if (bothMoved && !isPinch) {
            isPinch = true;
            gesture = RecordedGesture{RecordedGesture::Kind::Pinch,
                                      {touchZeroStartPos, touchZeroEndPos, touchOneStartPos, touchOneEndPos}};
        }
    } else if (down.size() == 1 && !isPinch) {
        endTouchPosition = finger->position;
        // From (100, 100) to (140, 130) is exactly 50 pixels, which is still a tap, at (140, 130);
        // to (100, 160) is 60, a swipe.
        if (glm::distance(startTouchPosition, endTouchPosition) > kSwipePixels) {
            gesture = RecordedGesture{RecordedGesture::Kind::Swipe, {startTouchPosition, endTouchPosition}};
        } else {
            gesture = RecordedGesture{RecordedGesture::Kind::Tap, {endTouchPosition}};
        }
    }
    down.erase(finger);
    // The flag outlives the pinch's first lift to silence the finger left behind, and ends with
    // the last one.
    if (down.empty()) isPinch = false;
    return gesture;
}

void TouchGestures::Clear() {
    down.clear();
    isPinch = false;
}
