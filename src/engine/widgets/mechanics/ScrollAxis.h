#pragma once

/// How a scroll view moves along one axis: it follows the finger, glides on, and springs back from beyond its ends.
///
/// An offset runs from 0 to `range`, the length of content that the viewport cannot show.
struct ScrollAxis {
    float offset = 0;
    float range = 0;
    float velocity = 0;

    /// Moves to where the finger asks; beyond an end it gives way less and less, never by more than `give`.
    void DragTo(float wanted, float give);
    /// While dragging: learns the finger's speed from how far the offset has moved in this frame.
    void Track(float moved, float seconds);
    /// After release.
    void Glide(float seconds);
    /// How far the offset lies beyond an end: negative before the start, 0 within the range.
    float Overshoot() const;
};
