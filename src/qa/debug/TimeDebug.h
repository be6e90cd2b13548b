#pragma once

#include "engine/base/DateTime.h"
#include "engine/scene/Component.h"

class Text;
class TextField;
class Toggle;

/// The game clock's date and time with the tester's offset, "2026/12/24 18:30:00 (+05:00:00)".
std::string GameClockLine(DateTime now, TimeSpan offset);

/// The game-clock overlay: shows the game's time with the tester's offset, and shifts the clock by the hours typed into
/// its field. Every element may be left out.
class TimeDebug : public Component {
public:
    static void Describe(Schema<TimeDebug>& s);

    /// A whole number of hours replaces the offset; any other text changes nothing.
    void OverwriteHours();
    void ShowTimer(bool value);

    void OnCreate() override;
    void OnShown() override;
    void FixedTick() override;

private:
    Ref<Text> DateTimeUI;
    Ref<Text> dateTime;
    Ref<TextField> OverwritenHours;
    Ref<Toggle> checkTimer;
};
