#pragma once

#include <optional>
#include <string_view>

#include "cheats/popup/CheatsUISection.h"
#include "engine/base/DateTime.h"

class Button;
class Text;
class TextField;

/// Moves the game clock by a tester's offset of days and hours. The offset lives in memory only, until the app ends,
/// the reset button is pressed or the section starts again.
///
/// The buttons call the virtual handlers, so a derived section's override is what a press runs.
class TimeCheatsUISection : public CheatsUISection {
public:
    static void Describe(Schema<TimeCheatsUISection>& s);

    /// The offset of those texts: an empty one counts zero. Nothing for a text that is no 32-bit whole number, or
    /// a total that the clock cannot hold.
    static std::optional<TimeSpan> ReadOffset(std::string_view days, std::string_view hours);
    /// "05/03/2024 02:07 PM"
    static std::string ClockText(DateTime time);

    void OnCreate() override;
    void OnStart() override;
    void Tick() override;

    virtual void OnOverwriteHoursButtonClick();
    virtual void OnResetTimeButtonClick();
    virtual void OnReloadSceneButtonClick();

private:
    void Report(const std::string& result) { onResultChanged.Raise(result); }

    Ref<Text> currentTimeText;
    Ref<Text> overwrittenTimeText;
    Ref<TextField> daysInputField;
    Ref<TextField> hoursInputField;
    Ref<Button> overwriteTimeButton;
    Ref<Button> resetTimeButton;
    Ref<Button> reloadSceneButton;
};
